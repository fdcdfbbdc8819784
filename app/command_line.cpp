/* The command line: the usage text and the version go to standard output, a refused option and
   the usage line to standard error. The first name is the document; further names are ignored. */
#include "app/command_line.h"

#include <stdio.h>
#include <string.h>

#include "morvex_version.h"

#define USAGE_LINE "Aufruf: morvex [--help | --version] [--] [DATEI]\n"

static const char szUsageText[] = USAGE_LINE
    "MORVEX, ein kleiner Texteditor für das Terminal mit deutscher Oberfläche:\n"
    "er bearbeitet eine Textdatei bis 64 KB (Codepage 850, Zeilenenden CR LF oder LF)\n"
    "in Fenstern mit Menüleiste, Dialogen, Statuszeile, Maus und Online-Hilfe.\n"
    "Ohne DATEI beginnt er mit einem leeren Dokument; weitere Namen werden nicht beachtet.\n"
    "\n"
    "Optionen:\n"
    "  --help     diesen Text anzeigen und beenden\n"
    "  --version  die Version anzeigen und beenden\n"
    "  --         Ende der Optionen: der folgende Name ist die DATEI, auch wenn er mit - beginnt\n"
    "\n"
    "Hilfe: F1 im Editor. Die Hilfebibliothek MORVEX.HLP wird in den Ordnern der\n"
    "Umgebungsvariablen HELP (durch : getrennt) gesucht, dann neben dem Programm,\n"
    "in " MORVEX_DATA_FROM_BIN " vom Ordner des Programms aus, in " MORVEX_DATA_DIR
    "\n"
    "und im aktuellen Ordner. Handbuch: man morvex\n";

/* Writes the text to standard output; the exit code is 1 when it could not be written. */
static int PrintAndExit(const char* pszText) {
    if (fputs(pszText, stdout) == EOF || fflush(stdout) == EOF) {
        fputs("morvex: Ausgabe fehlgeschlagen\n", stderr);
        return 1;
    }
    return 0;
}

int ReadCommandLine(int argc, char** argv, char** ppszDocument, int* piExitCode) {
    int fOptionsEnded = 0;

    *ppszDocument = NULL;
    for (int i = 1; i < argc; i++) {
        const char* pszArg = argv[i];
        if (fOptionsEnded || pszArg[0] != '-' || strcmp(pszArg, "-") == 0) {
            if (!*ppszDocument) *ppszDocument = argv[i];
        } else if (strcmp(pszArg, "--") == 0) {
            fOptionsEnded = 1;
        } else if (strcmp(pszArg, "--help") == 0) {
            *piExitCode = PrintAndExit(szUsageText);
            return 1;
        } else if (strcmp(pszArg, "--version") == 0) {
            *piExitCode = PrintAndExit("MORVEX " MORVEX_VERSION "\n");
            return 1;
        } else {
            fprintf(stderr, "morvex: unbekannte Option '%s'\n" USAGE_LINE, pszArg);
            *piExitCode = 2;
            return 1;
        }
    }
    return 0;
}
