/*
 * Prepares the process, creates the application, starts the program, runs its events.
 */
#include "common/window.h"
#include "main/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    PrepareProcess();
    QApplication app(argc, argv);
    PrepareApplication();
    StartProgram();
    return rt::RunProgramEvents();
}
