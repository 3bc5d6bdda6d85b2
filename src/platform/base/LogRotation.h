#pragma once

#include <QString>

namespace quillmere::platform {

// Keeps the log file from growing without limit: at start-up a file over the
// size limit becomes "<file>.1", the older copies move up one number and the
// oldest beyond the kept count is removed.
class LogRotation
{
public:
    static constexpr qint64 MAX_BYTES = 5 * 1024 * 1024;
    static constexpr int KEPT_FILES = 3;

    LogRotation() = delete;

    // Rotates when the file is larger than `maxBytes`. False, with the reason
    // in `error`, when a rename fails; the file is then appended to as it is.
    static bool rotateIfLarger(const QString &file, qint64 maxBytes = MAX_BYTES,
        int keptFiles = KEPT_FILES, QString *error = nullptr);
};

} // namespace quillmere::platform
