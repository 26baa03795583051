/* quarnxml: conversion of regulatory reports between the Quarn text format
   and the regulator's XML format. Plain C interface. */
#ifndef QUARNXML_CONV2_H
#define QUARNXML_CONV2_H

/* On Windows both functions use the WINAPI convention (__stdcall), and the
   DLL exports exactly Conv2 and Conv2Free by these plain names (its .def
   file lists them). A program linked to the static library defines
   QUARNXML_STATIC (the CMake target quarnxml::quarnxml_static does). */
#if defined(_WIN32)
#  define QUARNXML_CALL __stdcall
#  if defined(QUARNXML_BUILDING) || defined(QUARNXML_STATIC)
#    define QUARNXML_API
#  else
#    define QUARNXML_API __declspec(dllimport)
#  endif
#else
#  define QUARNXML_CALL
#  define QUARNXML_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Converts one report, in whichever direction its text says: a Quarn text
   report (beginning "BEGIN_REPORT") to XML, an XML report (beginning
   "<?xml ") to the Quarn text format.

   params   the parameter text, zero-terminated; NULL is an empty text.
   input    the whole report, zero-terminated; NULL is an empty report. A
            Quarn report is windows-1251 text, an XML report windows-1251
            XML; the bytes are taken as they are, without conversion.
   result, code, message
            where the three outputs are stored. Each that is not NULL
            receives a new zero-terminated text allocated by the library,
            which the caller owns and frees with Conv2Free; a NULL one
            receives nothing. They are handed out together: if the library
            cannot allocate one of them, it frees the others and returns an
            empty result, code "-2222" and message "Out of memory"; only if
            even those cannot be allocated are all three set to NULL.

   *result  the converted report: windows-1251 XML, or a Quarn text report
            in code page 866 with lines ending in CR LF; empty unless *code
            is "0".
   *code    "0" converted; "-1" refused (neither XML nor Quarn, an unknown
            XML form, a metadata version or report date the form does not
            accept, a bad number, a byte XML cannot carry); "-2" a Quarn
            report of an unknown form code; "-2222" any other failure.
   *message the reason, windows-1251; empty when *code is "0".

   Calls are independent: each starts from a clean state and keeps none, and
   calls on several threads at once do not interfere. Each call reads the
   environment variables QUARNXML_TUMR_REGN (the registration number of the
   bank whose territorial offices file form 0409251 as "ТумрТерОфис";
   unset, the rule never applies) and QUARNXML_800P_UN_REGN (registration
   numbers, separated by commas, of the credit organisations whose form 800P
   reports of 1 January 2018 in metadata version v1.0 carry sub-form 806 in
   its special layout "F806_UN"; unset, none does). */
QUARNXML_API void QUARNXML_CALL Conv2(const char *params, const char *input,
                                      char **result, char **code, char **message);

/* Releases a text returned by Conv2. NULL is allowed. */
QUARNXML_API void QUARNXML_CALL Conv2Free(char *text);

#ifdef __cplusplus
}
#endif

#endif
