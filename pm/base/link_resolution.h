// Following a name's symbolic links to the file it stands for, by the kernel's rule for links in
// shared directories.
#pragma once

#include <string>

namespace pm {

// The file a host path stands for, every component's symbolic links followed (a directory of
// the path swapped for a link leads elsewhere), as an absolute path when the current directory
// is known; from the first component that does not exist on, the rest stands as written. A link
// in a sticky directory that others may write is followed only when it belongs to the user or
// to the directory's owner; otherwise EACCES. 0 or an errno.
int resolve_links(std::string path, std::string& target);

// The path made absolute with the current directory, when that is known.
std::string absolute_path(std::string path);

}  // namespace pm
