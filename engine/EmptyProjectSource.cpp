#include "EmptyProjectSource.h"

#include "EmptyProjectBytes.h"
#include "EmptyProjectImage.h"
#include "SealedEmptyProject.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <system_error>
#include <thread>

namespace quilora {

// What the thread finds, shared with it so that the program may end while it still runs.
struct EmptyProjectSource::Check {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool imageSound = false; // the image held an empty project byte for byte
    int sealed = -1;

    ~Check()
    {
        if (sealed >= 0)
            ::close(sealed);
    }

    void run(int image)
    {
        int copy = -1;
        bool sound = false;
        // Whatever stops the check (memory that runs out) is a check that failed, not the
        // program's end: the image is then not vouched for, and without a copy new projects
        // are built in memory.
        try {
            const EmptyProjectBytes bytes;
            copy = makeSealedEmptyProject(bytes);
            sound = image >= 0 && imageHoldsEmptyProject(image, bytes);
        } catch (...) {
        }
        if (image >= 0)
            ::close(image);
        const std::scoped_lock lock(mutex);
        sealed = copy;
        imageSound = sound;
        done = true;
        finished.notify_all();
    }
};

EmptyProjectSource::EmptyProjectSource(const std::string &image)
    : check_(std::make_shared<Check>()), image_(openEmptyProjectImage(image))
{
    if (image_ >= 0 && ::fstat(image_, &opened_) != 0) {
        ::close(image_);
        image_ = -1;
    }
    const int forCheck = image_ >= 0 ? ::fcntl(image_, F_DUPFD_CLOEXEC, 0) : -1;
    try {
        std::thread([check = check_, forCheck] { check->run(forCheck); }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: the start waits for the check instead.
        check_->run(forCheck);
    }
}

EmptyProjectSource::~EmptyProjectSource()
{
    if (image_ >= 0)
        ::close(image_);
}

ProjectArray EmptyProjectSource::project()
{
    {
        const std::scoped_lock lock(check_->mutex);
        if (check_->done)
            return check_->sealed >= 0 ? mapProjectArray(check_->sealed) : ProjectArray{};
    }
    if (image_ < 0)
        return {};
    ProjectArray project = mapEmptyProjectImage(image_);
    if (project) {
        const std::scoped_lock lock(mutex_);
        fromImage_.push_back(project.get());
    }
    return project;
}

void EmptyProjectSource::awaitCheck()
{
    std::unique_lock lock(check_->mutex);
    check_->finished.wait(lock, [&] { return check_->done; });
}

bool EmptyProjectSource::settle()
{
    awaitCheck();
    // A project's pages came from the image: the ones the program wrote were copied from it
    // at the first write, and shortening the file takes even those away. They hold what the
    // program built and wrote only when the image held an empty project all along.
    const bool imageSound = check_->imageSound && imageUnchanged();
    const std::scoped_lock lock(mutex_);
    bool sound = fromImage_.empty() || imageSound;
    for (TDatavariants *project : fromImage_) {
        if (check_->sealed < 0 || !moveOntoSealedCopy(*project, check_->sealed))
            sound = false;
    }
    fromImage_.clear();
    if (image_ >= 0) {
        ::close(image_);
        image_ = -1;
    }
    return sound;
}

void EmptyProjectSource::forget(const TDatavariants *project)
{
    const std::scoped_lock lock(mutex_);
    std::erase_if(fromImage_, [&](const TDatavariants *mapped) { return mapped == project; });
}

bool EmptyProjectSource::imageUnchanged() const
{
    struct stat now {};
    if (image_ < 0 || ::fstat(image_, &now) != 0)
        return false;
    const auto same = [](const timespec &a, const timespec &b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return now.st_ino == opened_.st_ino && now.st_size == opened_.st_size &&
           same(now.st_mtim, opened_.st_mtim) && same(now.st_ctim, opened_.st_ctim);
}

} // namespace quilora
