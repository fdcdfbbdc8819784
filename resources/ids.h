/* Every resource, command, dialog, control and help-panel id of the program, by name. */
#pragma once

#define ID_MAINWND 10
#define ID_EDITCTL 13
#define ID_STATUSTIMER 14

/* Menu bar and commands */
#define IDM_FILE 100
#define IDM_NEW 101
#define IDM_OPEN 102
#define IDM_SAVE 103
#define IDM_SAVEAS 104
#define IDM_EXIT 105

#define IDM_EDIT 200
#define IDM_UNDO 201
#define IDM_CUT 202
#define IDM_COPY 203
#define IDM_PASTE 204
#define IDM_CLEAR 205
#define IDM_FIND 206
#define IDM_FINDNEXT 207
#define IDM_REPLACE 208
#define IDM_GOTOLINE 209

#define IDM_HELP 300
#define IDM_HELPFORHELP 301
#define IDM_HELPEXTENDED 302
#define IDM_HELPKEYS 303
#define IDM_HELPINDEX 304
#define IDM_ABOUT 305

/* Dialog templates and their controls */
#define IDD_ABOUT 400
#define IDC_ABOUTICON 10

#define IDD_FIND 700
#define IDC_FINDTEXT 701

#define IDD_REPLACE 800
#define IDC_SEARCHTEXT 801
#define IDC_CHANGETEXT 802
#define IDC_REPLACE 803
#define IDC_REPLACEALL 804
#define IDC_REPLACEHEADING 805

#define IDD_GOTOLINE 900
#define IDC_LINENUMBER 901

/* Help panels */
#define PANEL_EXTHELP 10
#define PANEL_KEYS 310
