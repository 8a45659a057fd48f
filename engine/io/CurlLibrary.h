#pragma once
// libcurl, opened on the first web request rather than at launch. Linked into
// the program, it and the libraries it brings (TLS, Kerberos, LDAP, SSH, IDN)
// cost about 4 MB of resident memory in every session, and most sessions never
// talk to a server. The curl headers give the types; the functions come from
// the library once it is open.
#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_url) urlNew = nullptr;
    decltype(&curl_url_set) urlSet = nullptr;
    decltype(&curl_url_get) urlGet = nullptr;
    decltype(&curl_url_cleanup) urlCleanup = nullptr;
    decltype(&curl_free) freeText = nullptr;

    // Opened and set up once, on whichever thread asks first; nullptr when the
    // library cannot be opened or lacks a function (logged once, with why).
    static const CurlLibrary* Get();
    // Why Get() gave nullptr; empty when it did not.
    static const std::string& Error();
};

} // namespace engine
