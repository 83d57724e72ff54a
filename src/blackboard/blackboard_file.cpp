#include "blackboard/blackboard_file.h"

namespace blackboard {

std::optional<QStringList> ReadBlackboardFileLines(const QString &path)
{
    rt::TextFileReader reader(path);
    if (!reader.isOpen())
        return std::nullopt;
    QStringList lines;
    while (const std::optional<QString> line = reader.readLine())
        lines.append(*line);
    return lines;
}

QStringList BlackboardFileLines(const QStringList &problems, const QStringList &answers)
{
    return problems + QStringList{QString()} + answers + QStringList{QString()};
}

rt::WriteResult WriteBlackboardFile(const QString &path, const QStringList &problems, const QStringList &answers)
{
    return rt::WriteLinesCp932(path, BlackboardFileLines(problems, answers));
}

} // namespace blackboard
