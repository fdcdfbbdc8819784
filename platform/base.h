// Base services: disks and current directories, files, and memory objects.
#pragma once

#include "platform/types.h"

typedef ULONG APIRET;
typedef LHANDLE HFILE;
typedef HFILE* PHFILE;
typedef PVOID PEAOP2;

#define NO_ERROR 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_TOO_MANY_OPEN_FILES 4
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_INVALID_DRIVE 15
#define ERROR_FILE_EXISTS 80
#define ERROR_WRITE_FAULT 29
#define ERROR_READ_FAULT 30
#define ERROR_SHARING_VIOLATION 32
#define ERROR_DISK_FULL 112
#define ERROR_INVALID_PARAMETER 87
#define ERROR_BUFFER_OVERFLOW 111
#define ERROR_INVALID_NAME 123
#define ERROR_FILENAME_EXCED_RANGE 206
#define ERROR_OPEN_FAILED 110
#define ERROR_NEGATIVE_SEEK 131
#define ERROR_INVALID_ADDRESS 487

// File attributes
#define FILE_NORMAL 0x0000
#define FILE_READONLY 0x0001
#define FILE_HIDDEN 0x0002
#define FILE_SYSTEM 0x0004
#define FILE_DIRECTORY 0x0010
#define FILE_ARCHIVED 0x0020

// Open actions (DosOpen's fsOpenFlags)
#define OPEN_ACTION_FAIL_IF_EXISTS 0x0000
#define OPEN_ACTION_OPEN_IF_EXISTS 0x0001
#define OPEN_ACTION_REPLACE_IF_EXISTS 0x0002
#define OPEN_ACTION_FAIL_IF_NEW 0x0000
#define OPEN_ACTION_CREATE_IF_NEW 0x0010

// Open modes (DosOpen's fsOpenMode)
#define OPEN_ACCESS_READONLY 0x0000
#define OPEN_ACCESS_WRITEONLY 0x0001
#define OPEN_ACCESS_READWRITE 0x0002
#define OPEN_SHARE_DENYREADWRITE 0x0010
#define OPEN_SHARE_DENYWRITE 0x0020
#define OPEN_SHARE_DENYREAD 0x0030
#define OPEN_SHARE_DENYNONE 0x0040
#define OPEN_FLAGS_NOINHERIT 0x0080
#define OPEN_FLAGS_WRITE_THROUGH 0x4000
#define OPEN_FLAGS_FAIL_ON_ERROR 0x2000

// Actions reported by DosOpen
#define FILE_EXISTED 0x0001
#define FILE_CREATED 0x0002
#define FILE_TRUNCATED 0x0003

// DosSetFilePtr methods
#define FILE_BEGIN 0x0000
#define FILE_CURRENT 0x0001
#define FILE_END 0x0002

// Memory object attributes
#define PAG_READ 0x00000001UL
#define PAG_WRITE 0x00000002UL
#define PAG_EXECUTE 0x00000004UL
#define PAG_GUARD 0x00000008UL
#define PAG_COMMIT 0x00000010UL

APIRET DosQueryCurrentDisk(PULONG pdisknum, PULONG plogical);
APIRET DosSetDefaultDisk(ULONG disknum);
APIRET DosSetCurrentDir(PCSZ pszDir);
APIRET DosQueryCurrentDir(ULONG disknum, PBYTE pBuf, PULONG pcbBuf);
APIRET DosOpen(PCSZ pszFileName, PHFILE pHf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute,
               ULONG fsOpenFlags, ULONG fsOpenMode, PEAOP2 peaop2);
APIRET DosSetFilePtr(HFILE hFile, LONG ib, ULONG method, PULONG ibActual);
APIRET DosRead(HFILE hFile, PVOID pBuffer, ULONG cbRead, PULONG pcbActual);
APIRET DosWrite(HFILE hFile, const void* pBuffer, ULONG cbWrite, PULONG pcbActual);
APIRET DosClose(HFILE hFile);
APIRET DosAllocMem(PPVOID ppb, ULONG cb, ULONG flag);
APIRET DosFreeMem(PVOID pb);

// Services of our own for saving safely.
#define ERROR_FILE_CHANGED 0xFF01   // the file changed on disk since its stamp was taken
#define ERROR_FILE_REPLACED 0xFF02  // the name now leads to another file than its stamp's

// What a stamp knows of a file name.
#define STAMP_NONE 0    // nothing: a write under the name checks nothing
#define STAMP_ABSENT 1  // no file had the name
#define STAMP_FILE 2    // the file described by the stamp had it

#define CCHMAXSTAMPPATH 4096

// The identity and state of the file a name led to when it was read or written: a later write
// under that name compares it with what is there then.
typedef struct _FILESTAMP {
    ULONG ulKind;  // STAMP_
    ULONG ulMode;  // the file's permission bits
    std::uint64_t ullDevice;
    std::uint64_t ullInode;
    std::int64_t llSize;
    std::int64_t llModified;  // modification time, seconds and nanoseconds
    LONG lModifiedNs;
    std::int64_t llChanged;  // status change time, which no program can set back
    LONG lChangedNs;
    CHAR szResolved[CCHMAXSTAMPPATH];  // the absolute host path of the file, all links followed
} FILESTAMP;
typedef FILESTAMP* PFILESTAMP;
typedef const FILESTAMP* PCFILESTAMP;

// Where DosWriteNewFile puts a file.
#define NEWFILE_AS_NAMED 0  // at the name as it stands
// the user's own directory of the program ($XDG_STATE_HOME/morvex, else ~/.local/state/morvex),
// made when it is missing
#define NEWFILE_STATE 1
#define NEWFILE_TEMP 2  // the temporary directory ($TMPDIR, else /tmp)

// Symbolic links are followed as the kernel follows them: one in a sticky directory that others
// may write is followed only when it belongs to the user or to the directory's owner.

// The stamp of what the name leads to now (STAMP_ABSENT when nothing, STAMP_NONE when that
// cannot be found out).
APIRET DosQueryFileStamp(PCSZ pszFileName, PFILESTAMP pStamp);
// The stamp of a regular file of the user's own under the name itself, not reached through a
// symbolic link of that name; STAMP_ABSENT for anything else there.
APIRET DosQueryOwnFileStamp(PCSZ pszFileName, PFILESTAMP pStamp);
// Replaces the contents of a file, or creates it, without ever losing the old contents when the
// write fails: symbolic links are followed to the real file, a file without any write bit is
// refused with ERROR_ACCESS_DENIED, and the old bytes stay until the new ones are on disk. A file
// in a directory the user cannot write is written in place after a backup copy in a private
// directory. With a stamp other than STAMP_NONE, nothing is written when the name now leads to
// another file (ERROR_FILE_REPLACED) or the file changed (ERROR_FILE_CHANGED: the stamp is then
// that of the file as it is now, so that a second call with it writes). After a write the stamp
// is that of the file written. Without a stamp nothing is checked or kept.
APIRET DosReplaceFileContents(PCSZ pszFileName, const void* pBuffer, ULONG cbBuffer,
                              PFILESTAMP pStamp = nullptr);
// Writes the bytes to a new file that must not exist yet (ERROR_FILE_EXISTS otherwise, also for
// a symbolic link of that name); on failure nothing of the new file is left. For NEWFILE_STATE
// and NEWFILE_TEMP the name is a plain file name. The file gets the permission bits of the model
// file less the group's and others' write bits, never more than the model file has now, and
// 0600 without a model (pModel NULL or not STAMP_FILE); the umask applies too. It gets the
// model file's group, or no group bits where it cannot. pWritten, when not NULL, gets the new
// file's stamp.
APIRET DosWriteNewFile(PCSZ pszFileName, const void* pBuffer, ULONG cbBuffer,
                       ULONG ulPlace = NEWFILE_AS_NAMED, PCFILESTAMP pModel = nullptr,
                       PFILESTAMP pWritten = nullptr);
// Deletes the file of a stamp taken by DosWriteNewFile when it is still as it was written.
APIRET DosDeleteStampedFile(PCFILESTAMP pStamp);
// Replaces the contents of the file of such a stamp, as DosReplaceFileContents does, when it is
// still as the stamp says (ERROR_FILE_CHANGED otherwise, ERROR_FILE_NOT_FOUND when it is gone);
// the stamp becomes the written file's.
APIRET DosReplaceStampedFile(PFILESTAMP pStamp, const void* pBuffer, ULONG cbBuffer);

// A service of our own for the process's start-up: points each argument, given by the host as
// its bytes, at its form in the program's code page, kept for the whole process. What the code
// page lacks, and bytes that are not the host's encoding, stand as "¤" and four hex digits,
// which the file services take back, so every argument names the host's file.
APIRET DosArgumentsToCodePage(int argc, char** argv);
