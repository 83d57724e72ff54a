/*
 * Loads the CUPS client library at run time through QLibrary, looks up each call the program makes
 * into a CupsLibrary table of function pointers, and hands the table out through Cups(). load()
 * fills the table in one chain of lookups; the first name not found ends the chain, and a warning
 * with the loader's reason is printed and no table is kept. Cups() loads once, on its first call,
 * and returns the same pointer, or nullptr, from then on. The QLibrary going out of scope does not
 * unload the library, so the pointers stay usable.
 */
#include "common/drawing/cups_library.h"

#include <QLibrary>
#include <optional>

namespace rt {

namespace {

// The client library's file name: libcups.so.2 (its interface version since long before 2.0).
const QString CupsLibraryName = QStringLiteral("cups");
constexpr int CupsInterfaceVersion = 2;

// Casts the untyped address to the field's own pointer type; false when the symbol is absent,
// which leaves the field null.
template <typename Function>
bool resolve(QLibrary &library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<CupsLibrary> load()
{
    QLibrary library(CupsLibraryName, CupsInterfaceVersion);
    CupsLibrary c{};
    // The && chain stops at the first missing name, so later fields stay null from c{}; the whole
    // table is then dropped, never handed out half filled.
    const bool complete =
        resolve(library, c.cupsServer, "cupsServer") && resolve(library, c.cupsSetServer, "cupsSetServer") &&
        resolve(library, c.cupsEncryption, "cupsEncryption") && resolve(library, c.ippPort, "ippPort") &&
        resolve(library, c.httpConnect2, "httpConnect2") && resolve(library, c.httpSetTimeout, "httpSetTimeout") &&
        resolve(library, c.httpClose, "httpClose") &&
        resolve(library, c.cupsLastError, "cupsLastError") &&
        resolve(library, c.cupsLastErrorString, "cupsLastErrorString") &&
        resolve(library, c.cupsGetNamedDest, "cupsGetNamedDest") &&
        resolve(library, c.cupsFreeDests, "cupsFreeDests") && resolve(library, c.cupsAddOption, "cupsAddOption") &&
        resolve(library, c.cupsFreeOptions, "cupsFreeOptions") && resolve(library, c.cupsCreateJob, "cupsCreateJob") &&
        resolve(library, c.cupsStartDocument, "cupsStartDocument") &&
        resolve(library, c.cupsWriteRequestData, "cupsWriteRequestData") &&
        resolve(library, c.httpFlushWrite, "httpFlushWrite") &&
        resolve(library, c.cupsGetResponse, "cupsGetResponse") &&
        resolve(library, c.ippGetStatusCode, "ippGetStatusCode") &&
        resolve(library, c.cupsCancelJob2, "cupsCancelJob2") && resolve(library, c.cupsGetJobs2, "cupsGetJobs2") &&
        resolve(library, c.cupsFreeJobs, "cupsFreeJobs") &&
        resolve(library, c.cupsCopyDestInfo, "cupsCopyDestInfo") &&
        resolve(library, c.cupsFreeDestInfo, "cupsFreeDestInfo") &&
        resolve(library, c.cupsGetDestMediaByName, "cupsGetDestMediaByName") &&
        resolve(library, c.ippNewRequest, "ippNewRequest") && resolve(library, c.ippAddString, "ippAddString") &&
        resolve(library, c.ippAddInteger, "ippAddInteger") && resolve(library, c.cupsDoRequest, "cupsDoRequest") &&
        resolve(library, c.ippFindAttribute, "ippFindAttribute") && resolve(library, c.ippGetCount, "ippGetCount") &&
        resolve(library, c.ippGetInteger, "ippGetInteger") && resolve(library, c.ippGetString, "ippGetString") &&
        resolve(library, c.ippDelete, "ippDelete") && resolve(library, c.ippErrorString, "ippErrorString") &&
        resolve(library, c.ippFirstAttribute, "ippFirstAttribute") &&
        resolve(library, c.ippNextAttribute, "ippNextAttribute") && resolve(library, c.ippGetName, "ippGetName") &&
        resolve(library, c.cupsUser, "cupsUser") &&
        resolve(library, c.cupsSetPasswordCB2, "cupsSetPasswordCB2");
    if (!complete) {
        qWarning("The print system cannot be asked: %s", qPrintable(library.errorString()));
        return std::nullopt;
    }
    return c;
}

} // namespace

const CupsLibrary *Cups()
{
    // A function-local static is initialised once, even with several threads calling; a failed
    // load is kept too, so the library is not tried again and the warning appears only once.
    static const std::optional<CupsLibrary> loaded = load();
    // The pointer points into the static, so it stays valid for the rest of the run.
    return loaded ? &*loaded : nullptr;
}

} // namespace rt
