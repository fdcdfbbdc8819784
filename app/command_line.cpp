/* The command line: the usage text and the version go to standard output, a refused option and
   the usage line to standard error. The first name is the document; further names are ignored. */
#include "app/command_line.h"

#include <stdio.h>
#include <string.h>

#include "app/entry.h"
#include "platform/base.h"
#include "resources/morvex_version.h"

#define USAGE_LINE "Aufruf: morvex [-h | --help | --version] [--window [--scale N]] [--] [DATEI]\n"

static const char szUsageText[] = USAGE_LINE
    "MORVEX, ein kleiner Texteditor für das Terminal mit deutscher Oberfläche:\n"
    "er bearbeitet eine Textdatei bis 64 KB (Codepage 850, Zeilenenden CR LF oder LF)\n"
    "in Fenstern mit Menüleiste, Dialogen, Statuszeile, Maus und Online-Hilfe.\n"
    "Ohne DATEI beginnt er mit einem leeren Dokument; weitere Namen werden nicht beachtet.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help diesen Text anzeigen und beenden\n"
    "  --version  die Version anzeigen und beenden\n"
    "  --window   in einem eigenen Fenster des Desktops statt im Terminal arbeiten; so auch,\n"
    "             wenn die Standardeingabe kein Terminal ist und ein Desktop erreichbar ist\n"
    "  --scale N  im Fenster jeden Bildpunkt der Schrift N-fach zeigen (1 bis 4; ohne die\n"
    "             Angabe nach der Auflösung des Bildschirms)\n"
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

/* Refuses an option with the usage line; the exit code is 2. */
static int Refuse(const char* pszWhat, const char* pszArg, int* piExitCode) {
    fprintf(stderr, "morvex: %s '%s'\n" USAGE_LINE, pszWhat, pszArg);
    *piExitCode = 2;
    return 1;
}

int ReadCommandLine(int argc, char** argv, COMMANDLINE* pcl, int* piExitCode) {
    int fOptionsEnded = 0;

    pcl->pszDocument = NULL;
    pcl->fWindow = 0;
    pcl->iScale = 0;
    for (int i = 1; i < argc; i++) {
        const char* pszArg = argv[i];
        if (fOptionsEnded || pszArg[0] != '-' || strcmp(pszArg, "-") == 0) {
            if (!pcl->pszDocument) pcl->pszDocument = argv[i];
        } else if (strcmp(pszArg, "--window") == 0) {
            pcl->fWindow = 1;
        } else if (strcmp(pszArg, "--scale") == 0) {
            const char* pszScale = i + 1 < argc ? argv[++i] : "";
            if (strlen(pszScale) != 1 || pszScale[0] < '1' || pszScale[0] > '4')
                return Refuse("--scale braucht eine Zahl von 1 bis 4, nicht", pszScale, piExitCode);
            pcl->iScale = pszScale[0] - '0';
        } else if (strcmp(pszArg, "--") == 0) {
            fOptionsEnded = 1;
        } else if (strcmp(pszArg, "-h") == 0 || strcmp(pszArg, "--help") == 0) {
            *piExitCode = PrintAndExit(szUsageText);
            return 1;
        } else if (strcmp(pszArg, "--version") == 0) {
            *piExitCode = PrintAndExit("MORVEX " MORVEX_VERSION "\n");
            return 1;
        } else {
            return Refuse("unbekannte Option", pszArg, piExitCode);
        }
    }
    return 0;
}

int RunEditor(char* pszProgram, const COMMANDLINE* pcl) {
    char* apszArguments[] = {pszProgram, pcl->pszDocument, NULL};
    const int cArguments = pcl->pszDocument ? 2 : 1;
    /* Every name has a form in the code page: stand-ins keep what it lacks, so the file is found. */
    DosArgumentsToCodePage(cArguments, apszArguments);
    return MorvexMain(cArguments, apszArguments);
}
