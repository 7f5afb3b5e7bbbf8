#include "OpenElsewhere.h"

#include "FileIdentity.h"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

namespace quilora {

namespace {

struct FolderCloser {
    void operator()(DIR *folder) const { ::closedir(folder); }
};
using Folder = std::unique_ptr<DIR, FolderCloser>;

bool isNumber(const char *name)
{
    if (*name == '\0')
        return false;
    for (; *name != '\0'; ++name)
        if (std::isdigit(static_cast<unsigned char>(*name)) == 0)
            return false;
    return true;
}

// Whether the process whose folder in /proc is `process` holds the file open; `skipped` is
// a descriptor of its not to count (-1: none). A process that ended meanwhile, or one whose
// descriptors this user may not see, holds nothing that can be told.
bool holds(const std::string &process, const struct stat &file, int skipped)
{
    const std::string descriptors = process + "/fd";
    const Folder folder(::opendir(descriptors.c_str()));
    if (!folder)
        return false;
    while (const dirent *entry = ::readdir(folder.get())) {
        if (!isNumber(entry->d_name) || std::atoi(entry->d_name) == skipped)
            continue;
        struct stat open {};
        if (::stat((descriptors + "/" + entry->d_name).c_str(), &open) == 0 && sameFile(open, file))
            return true;
    }
    return false;
}

} // namespace

bool openElsewhere(const struct stat &file, int ownDescriptor)
{
    const std::string self = "/proc/" + std::to_string(::getpid());
    if (::access((self + "/fd").c_str(), R_OK | X_OK) != 0)
        return true;
    const Folder processes(::opendir("/proc"));
    if (!processes)
        return true;
    while (const dirent *entry = ::readdir(processes.get())) {
        if (!isNumber(entry->d_name))
            continue;
        const std::string process = std::string("/proc/") + entry->d_name;
        if (holds(process, file, process == self ? ownDescriptor : -1))
            return true;
    }
    return false;
}

} // namespace quilora
