/* The editor's command line: the options --help, --version and --, and the document's name. */
#pragma once

/* Reads the options. Returns TRUE when they were answered here (the usage text or the version
   printed, or an option refused), with the process exit code in *piExitCode; otherwise FALSE,
   with the document's name in *ppszDocument (NULL for none). */
int ReadCommandLine(int argc, char** argv, char** ppszDocument, int* piExitCode);
