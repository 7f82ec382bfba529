/*
 * Loads and saves a student profile through a ProfileFile the caller holds. Loading opens the
 * path, reads it, decodes the bytes and brings the values into range, stopping at the first step
 * that fails. Saving encodes the profile, then rewrites the open file or makes a new one. A
 * failing file's LastFault becomes a ProfileReport through ReportOf.
 */
#include "profiles/profile_storage.h"

#include "profiles/profile_codec.h"
#include "profiles/profile_values.h"

namespace zapis {
namespace {

// Known faults map to the program's own messages. None and Failed fall through to the system's
// error text, with ownMessage false.
ProfileReport ReportOf(const ProfileFile& file) {
    switch (file.LastFault()) {
    case ProfileFileFault::InUse:
        return {kProfileInUseMessage, true};
    case ProfileFileFault::Replaced:
        return {kProfileFileGoneMessage, true};
    case ProfileFileFault::CannotOpen:
        return {kBadProfileFileMessage, true};
    case ProfileFileFault::None:
    case ProfileFileFault::Failed:
        break;
    }
    return {file.LastError(), false};
}

} // namespace

ProfileLoad LoadProfileRecord(ProfileFile& file, const QString& path, int dpi) {
    ProfileLoad load;
    if (!file.OpenExisting(path)) {
        load.report = ReportOf(file);
        return load;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = file.ReadAll();
    if (!bytes) {
        load.report = ReportOf(file);
        return load;
    }
    ProfileDecodeResult decoded = DecodeProfile(*bytes);
    // A partial decode gets the end-of-file report for the path, not a file fault, because the
    // read itself succeeded.
    if (!decoded.IsWhole()) {
        load.report = {PastEndReport(path), false};
        return load;
    }
    ClampProfileValues(*decoded.profile, dpi);
    load.profile = std::move(decoded.profile);
    return load;
}

bool SaveProfileRecord(ProfileFile& file, const QString& path, const StudentProfile& profile,
                       ProfileReport& report) {
    const std::vector<std::uint8_t> record = EncodeProfile(profile);
    const bool saved = file.IsOpen() ? file.WriteRecord(record) : file.SaveNew(path, record);
    if (!saved) {
        report = ReportOf(file);
    }
    return saved;
}

} // namespace zapis
