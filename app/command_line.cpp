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
    "MORVEX, ein kleiner Texteditor mit deutscher Oberfläche für das Terminal. Er bearbeitet\n"
    "eine Textdatei bis 65535 Bytes (UTF-8, ISO-8859-1, ISO-8859-15, Windows-1252 oder\n"
    "Codepage 850; Zeilenenden CR LF oder LF) mit Fensteroberfläche: Menüleiste,\n"
    "Dialogfenster, Statuszeile, Maus und Online-Hilfe.\n"
    "Ohne DATEI beginnt er mit einem leeren Dokument; weitere Namen werden nicht beachtet.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help diesen Text anzeigen und beenden\n"
    "  --version  die Version anzeigen und beenden\n"
    "  --window   in einem eigenen Fenster des Desktops statt im Terminal arbeiten; das\n"
    "             geschieht auch von selbst, wenn die Standardeingabe kein Terminal ist und\n"
    "             ein Desktop erreichbar ist\n"
    "  --scale N  die Schrift im Fenster N-fach vergrößern (1 bis 4; ohne Angabe passend zur\n"
    "             Auflösung des Bildschirms)\n"
    "  --         Ende der Optionen: Der folgende Name ist die DATEI, auch wenn er mit - beginnt\n"
    "\n"
    "Hilfe: F1 im Editor. Die Hilfedatei MORVEX.HLP wird in den Verzeichnissen der\n"
    "Umgebungsvariablen HELP (durch : getrennt) gesucht, dann neben dem Programm,\n"
    "in " MORVEX_DATA_FROM_BIN " vom Verzeichnis des Programms aus, in " MORVEX_DATA_DIR
    "\n"
    "und im aktuellen Verzeichnis. Handbuch: man morvex\n";

/* Writes the text to standard output; the exit code is 1 when it could not be written. */
static int PrintAndExit(const char* pszText) {
    if (fputs(pszText, stdout) == EOF || fflush(stdout) == EOF) {
        fputs("morvex: Ausgabe fehlgeschlagen\n", stderr);
        return 1;
    }
    return 0;
}

/* Refuses an option with a message, given as a format for the argument, and the usage line; the
   exit code is 2. */
static int Refuse(const char* pszFormat, const char* pszArg, int* piExitCode) {
    fputs("morvex: ", stderr);
    fprintf(stderr, pszFormat, pszArg);
    fputs("\n" USAGE_LINE, stderr);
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
            if (!*pszScale) return Refuse("--scale erwartet eine Zahl von 1 bis 4.", pszScale, piExitCode);
            if (strlen(pszScale) != 1 || pszScale[0] < '1' || pszScale[0] > '4')
                return Refuse("--scale erwartet eine Zahl von 1 bis 4, nicht \"%s\".", pszScale, piExitCode);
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
            return Refuse("Unbekannte Option \"%s\".", pszArg, piExitCode);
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
