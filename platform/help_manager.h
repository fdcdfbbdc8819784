// The help manager: help instances, help requests and the messages it sends.
#pragma once

#include "platform/types.h"

#define HM_MSG_BASE 0x0220
#define HM_DISMISS_WINDOW 0x0221
#define HM_DISPLAY_HELP 0x0222
#define HM_EXT_HELP 0x0223
#define HM_SET_ACTIVE_WINDOW 0x0224
#define HM_LOAD_HELP_TABLE 0x0225
#define HM_CREATE_HELP_TABLE 0x0226
#define HM_SET_HELP_WINDOW_TITLE 0x0227
#define HM_SET_SHOW_PANEL_ID 0x0228
#define HM_REPLACE_HELP_FOR_HELP 0x0229
#define HM_HELP_INDEX 0x022A
#define HM_HELP_CONTENTS 0x022B
#define HM_KEYS_HELP 0x022C
#define HM_SET_HELP_LIBRARY_NAME 0x022D
#define HM_ERROR 0x022E
#define HM_HELPSUBITEM_NOT_FOUND 0x022F
#define HM_QUERY_KEYS_HELP 0x0230
#define HM_TUTORIAL 0x0231
#define HM_EXT_HELP_UNDEFINED 0x0232
#define HM_ACTIONBAR_COMMAND 0x0233
#define HM_INFORM 0x0234

#define HM_RESOURCEID 0
#define HM_PANELNAME 1

// Error codes reported with HM_ERROR and in HELPINIT's ulReturnCode
#define HMERR_NO_FRAME_WND_IN_CHAIN 0x00001001UL
#define HMERR_INVALID_ASSOC_APP_WND 0x00001002UL
#define HMERR_INVALID_DESTROY_HELP_INST 0x00001005UL
#define HMERR_NO_HELP_INST_IN_CHAIN 0x00001006UL
#define HMERR_INVALID_HELP_INSTANCE_HDL 0x00001007UL
#define HMERR_HELPTABLE_UNDEFINE 0x00001010UL
#define HMERR_HELP_INST_CALLED_INVALID 0x00001011UL
#define HMERR_HELPSUBTABLE_UNDEFINE 0x00001012UL
#define HMERR_INDEX_NOT_FOUND 0x00001013UL
#define HMERR_LOAD_DLL 0x00001015UL
#define HMERR_NO_MEMORY 0x00002007UL
#define HMERR_OPEN_LIB_FILE 0x00003001UL
#define HMERR_READ_LIB_FILE 0x00003002UL
#define HMERR_CLOSE_LIB_FILE 0x00003003UL
#define HMERR_INVALID_LIB_FILE 0x00003004UL
#define HMERR_PANEL_NOT_FOUND 0x00003010UL

typedef PVOID PHELPTABLE;

// The help-instance record. cb identifies it by its documented size of 44 bytes; on a host with
// 64-bit addresses the structure itself is larger, so the help manager checks cb against that value.
#define HELPINIT_CB 44
typedef struct _HELPINIT {
    ULONG cb;
    ULONG ulReturnCode;
    PSZ pszTutorialName;
    PHELPTABLE phtHelpTable;
    HMODULE hmodHelpTableModule;
    HMODULE hmodAccelActionBarModule;
    ULONG idAccelTable;
    ULONG idActionBar;
    PSZ pszHelpWindowTitle;
    ULONG fShowPanelId;
    PSZ pszHelpLibraryName;
} HELPINIT, *PHELPINIT;

HWND WinCreateHelpInstance(HAB hab, PHELPINIT phinitHMInitStructure);
BOOL WinDestroyHelpInstance(HWND hwndHelpInstance);
BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp);
