/* Calls Conv2 through the shared library, as a C host does. */
#include <stdio.h>
#include <string.h>

#include "quarnxml/conv2.h"

static int failures = 0;

/* Counts a failed check and goes on, so one run reports the later failures too; main turns the
   count into the exit status. */
static void expect(int ok, const char *what) {
    if (!ok) {
        fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

int main(void) {
    char *result = NULL, *code = NULL, *message = NULL;

    Conv2("", "neither", &result, &code, &message);
    expect(result && code && message, "all three outputs are set");
    /* The pointer is tested first because expect does not stop the run when an earlier check
       fails. */
    expect(code && strcmp(code, "-1") == 0, "code -1 for text that is neither XML nor Quarn");
    expect(result && result[0] == '\0', "empty result on refusal");
    /* "Это не XML и не Quarn" in windows-1251 */
    expect(message && strcmp(message, "\xDD\xF2\xEE \xED\xE5 XML \xE8 \xED\xE5 Quarn") == 0,
           "refusal message");
    Conv2Free(result);
    Conv2Free(code);
    Conv2Free(message);

    /* Cleared so that the checks below cannot read the pointers just freed. */
    result = code = message = NULL;
    Conv2(NULL, NULL, &result, &code, &message);
    expect(code && strcmp(code, "-1") == 0, "NULL input is an empty report");
    Conv2Free(result);
    Conv2Free(code);
    Conv2Free(message);
    /* Freeing NULL must do nothing, as with free. */
    Conv2Free(NULL);

    if (failures == 0) printf("conv2 C interface: ok\n");
    return failures == 0 ? 0 : 1;
}
