#include "profiles/profile_storage.h"

#include "profiles/profile_codec.h"
#include "profiles/profile_values.h"

namespace zapis {

ProfileLoad LoadProfileRecord(ProfileFile& file, const QString& path, int dpi) {
    ProfileLoad load;
    if (!file.OpenExisting(path)) {
        load.report = kBadProfileFileMessage;
        return load;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = file.ReadAll();
    if (!bytes) {
        load.report = file.LastError();
        return load;
    }
    ProfileDecodeResult decoded = DecodeProfile(*bytes);
    if (!decoded.IsWhole()) {
        load.report = PastEndReport(path);
        return load;
    }
    ClampProfileValues(*decoded.profile, dpi);
    load.profile = std::move(decoded.profile);
    return load;
}

bool SaveProfileRecord(ProfileFile& file, const QString& path, const StudentProfile& profile,
                       QString& report) {
    if (!file.IsOpen() && !file.OpenOrCreate(path)) {
        report = kBadProfileFileMessage;
        return false;
    }
    if (!file.WriteRecord(EncodeProfile(profile))) {
        report = file.LastError();
        return false;
    }
    return true;
}

} // namespace zapis
