#ifndef ExceptionHelpersH
#define ExceptionHelpersH

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ZEB_Exception.h"

// The ZEB::Exception that f throws; a failure when it throws none.
template <typename F>
ZEB::Exception catchException(F f)
{
    try {
        f();
    }
    catch (ZEB::Exception &ex) {
        return ex;
    }
    ADD_FAILURE() << "no exception";
    return ZEB::Exception();
}

// Message and location of the ZEB::Exception thrown by f ("no error" when none).
template <typename F>
std::pair<std::string, std::string> thrownError(F f)
{
    try {
        f();
    }
    catch (ZEB::Exception &e) {
        return {e.what(), e.location()};
    }
    return {"no error", ""};
}

#endif // ExceptionHelpersH
