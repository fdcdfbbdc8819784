// Following a name's symbolic links to the file it stands for, by the kernel's rule for links in
// shared directories.
#pragma once

#include <string>

namespace pm {

// The file a host path stands for: the end of its chain of symbolic links, which need not exist
// yet, as an absolute path when the current directory is known. A link in a sticky directory that
// others may write is followed only when it belongs to the user or to the directory's owner;
// otherwise EACCES. 0 or an errno.
int resolve_links(std::string path, std::string& target);

// The path made absolute with the current directory, when that is known.
std::string absolute_path(std::string path);

}  // namespace pm
