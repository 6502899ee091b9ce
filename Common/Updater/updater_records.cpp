#include "Common/Updater/updater_records.h"

namespace {

template <typename T>
UpdateJson _optional(const std::optional<T>& value)
{
    return value ? to_json(*value) : UpdateJson(nullptr);
}

}   // namespace

std::string_view software_update_operation_phase_name(SoftwareUpdateOperationPhase phase)
{
    switch (phase) {
    case SoftwareUpdateOperationPhase::STARTED:
        return "STARTED";
    case SoftwareUpdateOperationPhase::FINISHED:
        return "FINISHED";
    case SoftwareUpdateOperationPhase::FAILED:
        return "FAILED";
    }
    return "UNKNOWN";
}

std::string_view software_update_failure_kind_name(SoftwareUpdateFailureKind kind)
{
    switch (kind) {
    case SoftwareUpdateFailureKind::GENERAL:
        return "GENERAL";
    case SoftwareUpdateFailureKind::DOWNLOAD:
        return "DOWNLOAD";
    }
    return "UNKNOWN";
}

UpdateJson to_json(const UpdateFeedConfig& value)
{
    // The token is a secret: only whether one is set leaves the record.
    UpdateJson out = UpdateJson::object();
    out["feed_base_url"] = value.feed_base_url();
    out["sas_token"] = value.sas_token().empty() ? "" : std::string(REDACTED_SAS_TOKEN);
    out["check_interval_minutes"] = value.check_interval_minutes();
    return out;
}

UpdateJson to_json(const UpdateChannel& value)
{
    UpdateJson out = UpdateJson::object();
    out["id"] = value.id();
    out["display"] = value.display();
    out["description"] = value.description();
    return out;
}

UpdateJson to_json(const UpdateMetadata& value)
{
    UpdateJson out = UpdateJson::object();
    UpdateJson channels = UpdateJson::array();
    for (const auto& channel : value.channels())
        channels.push_back(to_json(channel));
    out["channels"] = std::move(channels);
    out["default_channel_id"] = value.default_channel_id();
    out["raw_channels_json"] = value.raw_channels_json();
    out["feed_config"] = to_json(value.feed_config());
    return out;
}

UpdateJson to_json(const UpdateCheckResult& value)
{
    UpdateJson out = UpdateJson::object();
    out["channel_id"] = value.channel_id();
    out["current_build_id"] = value.current_build_id();
    out["available_build_id"] = value.available_build_id();
    out["available_version"] = value.available_version();
    out["release_notes_url"] = value.release_notes_url();
    out["release_notes_html"] = value.release_notes_html();
    out["release_notes_error"] = value.release_notes_error();
    out["update_available"] = value.update_available();
    out["message"] = value.message();
    out["platform_entry"] = value.platform_entry();
    return out;
}

UpdateJson to_json(const StagedUpdate& value)
{
    UpdateJson out = UpdateJson::object();
    out["channel_id"] = value.channel_id();
    out["build_id"] = value.build_id();
    out["version"] = value.version();
    out["platform"] = value.platform();
    out["platform_entry"] = value.platform_entry();
    out["artifact_path"] = value.artifact_path();
    out["ed_signature"] = value.ed_signature();
    out["installer_arguments"] = value.installer_arguments();
    return out;
}

UpdateJson to_json(const ReleaseNotesDocument& value)
{
    UpdateJson out = UpdateJson::object();
    out["build_id"] = value.build_id();
    out["version"] = value.version();
    out["channel_id"] = value.channel_id();
    out["html"] = value.html();
    return out;
}

UpdateJson to_json(const UpdateApplyResult& value)
{
    UpdateJson out = UpdateJson::object();
    out["started"] = value.started();
    out["message"] = value.message();
    out["event"] = value.event();
    out["application_shutdown_requested"] = value.application_shutdown_requested();
    out["details"] = value.details() ? *value.details() : UpdateJson(nullptr);
    return out;
}

UpdateJson to_json(const MetadataRefreshStatus& value)
{
    UpdateJson out = UpdateJson::object();
    out["phase"] = software_update_operation_phase_name(value.phase());
    out["metadata"] = _optional(value.metadata());
    out["error"] = value.error();
    return out;
}

UpdateJson to_json(const UpdateCheckStatus& value)
{
    UpdateJson out = UpdateJson::object();
    out["phase"] = software_update_operation_phase_name(value.phase());
    out["channel_id"] = value.channel_id();
    out["result"] = _optional(value.result());
    out["error"] = value.error();
    out["background"] = value.background();
    return out;
}

UpdateJson to_json(const UpdateStageStatus& value)
{
    UpdateJson out = UpdateJson::object();
    out["phase"] = software_update_operation_phase_name(value.phase());
    out["channel_id"] = value.channel_id();
    out["check_result"] = _optional(value.check_result());
    out["staged_update"] = _optional(value.staged_update());
    out["error"] = value.error();
    out["failure_kind"] = software_update_failure_kind_name(value.failure_kind());
    out["background"] = value.background();
    return out;
}

UpdateJson to_json(const UpdateStageProgressStatus& value)
{
    UpdateJson out = UpdateJson::object();
    out["channel_id"] = value.channel_id();
    out["percent"] = value.percent();
    out["downloaded_bytes"] = value.downloaded_bytes();
    out["total_bytes"] = value.total_bytes();
    return out;
}

UpdateJson to_json(const UpdateApplyStatus& value)
{
    UpdateJson out = UpdateJson::object();
    out["phase"] = software_update_operation_phase_name(value.phase());
    out["result"] = _optional(value.result());
    out["error"] = value.error();
    out["channel_id"] = value.channel_id();
    return out;
}
