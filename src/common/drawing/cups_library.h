#pragma once
// The CUPS client library, loaded when the print system is first asked rather than linked:
// it brings its TLS, Kerberos and service-discovery libraries, which the program's start
// does not need.

#include <cups/cups.h>

namespace rt {

// The library's calls this program makes.
struct CupsLibrary {
    decltype(&::cupsServer) cupsServer;
    decltype(&::cupsSetServer) cupsSetServer;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::ippPort) ippPort;
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpSetTimeout) httpSetTimeout;
    decltype(&::httpClose) httpClose;
    decltype(&::cupsLastError) cupsLastError;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsAddOption) cupsAddOption;
    decltype(&::cupsFreeOptions) cupsFreeOptions;
    decltype(&::cupsCreateJob) cupsCreateJob;
    decltype(&::cupsStartDocument) cupsStartDocument;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::httpFlushWrite) httpFlushWrite;
    decltype(&::cupsGetResponse) cupsGetResponse;
    decltype(&::ippGetStatusCode) ippGetStatusCode;
    decltype(&::cupsCancelJob2) cupsCancelJob2;
    decltype(&::cupsGetJobs2) cupsGetJobs2;
    decltype(&::cupsFreeJobs) cupsFreeJobs;
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo;
    decltype(&::cupsGetDestMediaByName) cupsGetDestMediaByName;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippAddInteger) ippAddInteger;
    decltype(&::cupsDoRequest) cupsDoRequest;
    decltype(&::ippFindAttribute) ippFindAttribute;
    decltype(&::ippGetCount) ippGetCount;
    decltype(&::ippGetInteger) ippGetInteger;
    decltype(&::ippGetString) ippGetString;
    decltype(&::ippDelete) ippDelete;
    decltype(&::ippErrorString) ippErrorString;
    decltype(&::ippFirstAttribute) ippFirstAttribute;
    decltype(&::ippNextAttribute) ippNextAttribute;
    decltype(&::ippGetName) ippGetName;
    decltype(&::cupsUser) cupsUser;
    decltype(&::cupsSetPasswordCB2) cupsSetPasswordCB2;
};

// The library, loaded with the first call and kept for the rest of the run; nullptr (after
// a warning) when it cannot be loaded.
const CupsLibrary *Cups();

} // namespace rt
