/* The editor's command line: the options --help, --version, --window, --scale and --, and the
   document's name. */
#pragma once

typedef struct _COMMANDLINE {
    char* pszDocument; /* the first name, or NULL */
    int fWindow;       /* --window: in a desktop window */
    int iScale;        /* --scale N: pixels per font pixel in the window, 1-4; 0 for the screen's */
} COMMANDLINE;

/* Reads the options. Returns TRUE when they were answered here (the usage text or the version
   printed, or an option refused), with the process exit code in *piExitCode; otherwise FALSE,
   with what they say in *pcl. */
int ReadCommandLine(int argc, char** argv, COMMANDLINE* pcl, int* piExitCode);

/* Runs the editor's entry routine on the document, its name in the program's code page. */
int RunEditor(char* pszProgram, const COMMANDLINE* pcl);
