#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QMetaType>

#include "Common/Updater/feed_config.h"
#include "Common/Utils/Json.h"
#include "Hushlens/GUI/SettingsRecord.h"

// The values the software update controller hands to its callers: immutable records built whole, compared by
// value, changed only by with_x copies. Status records cross threads through queued signals.

enum class SoftwareUpdateOperationPhase : int { STARTED = 1, FINISHED = 2, FAILED = 3 };
enum class SoftwareUpdateFailureKind : int { GENERAL = 1, DOWNLOAD = 2 };

std::string_view software_update_operation_phase_name(SoftwareUpdateOperationPhase phase);   // "STARTED"
std::string_view software_update_failure_kind_name(SoftwareUpdateFailureKind kind);          // "GENERAL"

using UpdateJson = orvel_json::Value;

class UpdateChannel
{
public:
    UpdateChannel() = default;
    UpdateChannel(std::string id, std::string display, std::string description)
        : _id(std::move(id)), _display(std::move(display)), _description(std::move(description))
    {
    }
    bool operator==(const UpdateChannel&) const = default;

    ORVEL_RECORD_FIELD(std::string, id)
    ORVEL_RECORD_FIELD(std::string, display)
    ORVEL_RECORD_FIELD(std::string, description)
};

class UpdateMetadata
{
public:
    UpdateMetadata() = default;
    UpdateMetadata(std::vector<UpdateChannel> channels, std::string default_channel_id, UpdateJson raw_channels_json,
                   UpdateFeedConfig feed_config)
        : _channels(std::move(channels)),
          _default_channel_id(std::move(default_channel_id)),
          _raw_channels_json(std::move(raw_channels_json)),
          _feed_config(std::move(feed_config))
    {
    }
    bool operator==(const UpdateMetadata&) const = default;

    ORVEL_RECORD_FIELD(std::vector<UpdateChannel>, channels)
    ORVEL_RECORD_FIELD(std::string, default_channel_id)
    ORVEL_RECORD_FIELD(UpdateJson, raw_channels_json)   // the verified document, order kept
    ORVEL_RECORD_FIELD(UpdateFeedConfig, feed_config)
};

class UpdateCheckResult
{
public:
    UpdateCheckResult() : UpdateCheckResult({}, {}, {}, {}, {}, {}, {}, false, {}, UpdateJson::object()) {}
    UpdateCheckResult(std::string channel_id, std::string current_build_id, std::string available_build_id,
                      std::string available_version, std::string release_notes_url, std::string release_notes_html,
                      std::string release_notes_error, bool update_available, std::string message,
                      UpdateJson platform_entry)
        : _channel_id(std::move(channel_id)),
          _current_build_id(std::move(current_build_id)),
          _available_build_id(std::move(available_build_id)),
          _available_version(std::move(available_version)),
          _release_notes_url(std::move(release_notes_url)),
          _release_notes_html(std::move(release_notes_html)),
          _release_notes_error(std::move(release_notes_error)),
          _update_available(update_available),
          _message(std::move(message)),
          _platform_entry(std::move(platform_entry))
    {
    }
    bool operator==(const UpdateCheckResult&) const = default;

    ORVEL_RECORD_FIELD(std::string, channel_id)
    ORVEL_RECORD_FIELD(std::string, current_build_id)
    ORVEL_RECORD_FIELD(std::string, available_build_id)
    ORVEL_RECORD_FIELD(std::string, available_version)
    ORVEL_RECORD_FIELD(std::string, release_notes_url)
    ORVEL_RECORD_FIELD(std::string, release_notes_html)
    ORVEL_RECORD_FIELD(std::string, release_notes_error)
    ORVEL_RECORD_FIELD(bool, update_available)
    ORVEL_RECORD_FIELD(std::string, message)
    ORVEL_RECORD_FIELD(UpdateJson, platform_entry)
};

class StagedUpdate
{
public:
    StagedUpdate() : StagedUpdate({}, {}, {}, {}, UpdateJson::object()) {}
    StagedUpdate(std::string channel_id, std::string build_id, std::string version, std::string platform,
                 UpdateJson platform_entry, std::string artifact_path = {}, std::string ed_signature = {},
                 std::string installer_arguments = {}, UpdateJson artifact_identity = {})
        : _channel_id(std::move(channel_id)),
          _build_id(std::move(build_id)),
          _version(std::move(version)),
          _platform(std::move(platform)),
          _platform_entry(std::move(platform_entry)),
          _artifact_path(std::move(artifact_path)),
          _ed_signature(std::move(ed_signature)),
          _installer_arguments(std::move(installer_arguments)),
          _artifact_identity(std::move(artifact_identity))
    {
    }
    bool operator==(const StagedUpdate&) const = default;

    ORVEL_RECORD_FIELD(std::string, channel_id)
    ORVEL_RECORD_FIELD(std::string, build_id)
    ORVEL_RECORD_FIELD(std::string, version)
    ORVEL_RECORD_FIELD(std::string, platform)   // "Windows", "Darwin" or "Linux"
    ORVEL_RECORD_FIELD(UpdateJson, platform_entry)
    ORVEL_RECORD_FIELD(std::string, artifact_path)
    ORVEL_RECORD_FIELD(std::string, ed_signature)
    ORVEL_RECORD_FIELD(std::string, installer_arguments)
    // Linux: the staged AppImage as the stage left it (updater::_file_identity_json); null for the others.
    ORVEL_RECORD_FIELD(UpdateJson, artifact_identity)
};

class ReleaseNotesDocument
{
public:
    ReleaseNotesDocument() = default;
    ReleaseNotesDocument(std::string build_id, std::string version, std::string channel_id, std::string html)
        : _build_id(std::move(build_id)),
          _version(std::move(version)),
          _channel_id(std::move(channel_id)),
          _html(std::move(html))
    {
    }
    bool operator==(const ReleaseNotesDocument&) const = default;

    ORVEL_RECORD_FIELD(std::string, build_id)
    ORVEL_RECORD_FIELD(std::string, version)
    ORVEL_RECORD_FIELD(std::string, channel_id)
    ORVEL_RECORD_FIELD(std::string, html)
};

class UpdateApplyResult
{
public:
    UpdateApplyResult() : UpdateApplyResult(false, {}) {}
    UpdateApplyResult(bool started, std::string message, std::string event = {},
                      bool application_shutdown_requested = false, std::optional<UpdateJson> details = std::nullopt)
        : _started(started),
          _message(std::move(message)),
          _event(std::move(event)),
          _application_shutdown_requested(application_shutdown_requested),
          _details(std::move(details))
    {
    }
    bool operator==(const UpdateApplyResult&) const = default;

    ORVEL_RECORD_FIELD(bool, started)
    ORVEL_RECORD_FIELD(std::string, message)
    ORVEL_RECORD_FIELD(std::string, event)
    ORVEL_RECORD_FIELD(bool, application_shutdown_requested)
    ORVEL_RECORD_FIELD(std::optional<UpdateJson>, details)   // the helper's last event object
};

class MetadataRefreshStatus
{
public:
    MetadataRefreshStatus() : MetadataRefreshStatus(SoftwareUpdateOperationPhase::STARTED) {}
    explicit MetadataRefreshStatus(SoftwareUpdateOperationPhase phase, std::optional<UpdateMetadata> metadata = std::nullopt,
                                   std::string error = {})
        : _phase(phase), _metadata(std::move(metadata)), _error(std::move(error))
    {
    }
    bool operator==(const MetadataRefreshStatus&) const = default;

    ORVEL_RECORD_FIELD(SoftwareUpdateOperationPhase, phase)
    ORVEL_RECORD_FIELD(std::optional<UpdateMetadata>, metadata)
    ORVEL_RECORD_FIELD(std::string, error)
};

class UpdateCheckStatus
{
public:
    UpdateCheckStatus() : UpdateCheckStatus(SoftwareUpdateOperationPhase::STARTED, {}) {}
    UpdateCheckStatus(SoftwareUpdateOperationPhase phase, std::string channel_id,
                      std::optional<UpdateCheckResult> result = std::nullopt, std::string error = {},
                      bool background = false)
        : _phase(phase),
          _channel_id(std::move(channel_id)),
          _result(std::move(result)),
          _error(std::move(error)),
          _background(background)
    {
    }
    bool operator==(const UpdateCheckStatus&) const = default;

    ORVEL_RECORD_FIELD(SoftwareUpdateOperationPhase, phase)
    ORVEL_RECORD_FIELD(std::string, channel_id)
    ORVEL_RECORD_FIELD(std::optional<UpdateCheckResult>, result)
    ORVEL_RECORD_FIELD(std::string, error)
    ORVEL_RECORD_FIELD(bool, background)
};

class UpdateStageStatus
{
public:
    UpdateStageStatus() : UpdateStageStatus(SoftwareUpdateOperationPhase::STARTED, {}) {}
    UpdateStageStatus(SoftwareUpdateOperationPhase phase, std::string channel_id,
                      std::optional<UpdateCheckResult> check_result = std::nullopt,
                      std::optional<StagedUpdate> staged_update = std::nullopt, std::string error = {},
                      SoftwareUpdateFailureKind failure_kind = SoftwareUpdateFailureKind::GENERAL, bool background = false)
        : _phase(phase),
          _channel_id(std::move(channel_id)),
          _check_result(std::move(check_result)),
          _staged_update(std::move(staged_update)),
          _error(std::move(error)),
          _failure_kind(failure_kind),
          _background(background)
    {
    }
    bool operator==(const UpdateStageStatus&) const = default;

    ORVEL_RECORD_FIELD(SoftwareUpdateOperationPhase, phase)
    ORVEL_RECORD_FIELD(std::string, channel_id)
    ORVEL_RECORD_FIELD(std::optional<UpdateCheckResult>, check_result)
    ORVEL_RECORD_FIELD(std::optional<StagedUpdate>, staged_update)
    ORVEL_RECORD_FIELD(std::string, error)
    ORVEL_RECORD_FIELD(SoftwareUpdateFailureKind, failure_kind)
    ORVEL_RECORD_FIELD(bool, background)
};

class UpdateStageProgressStatus
{
public:
    UpdateStageProgressStatus() : UpdateStageProgressStatus({}, 0) {}
    UpdateStageProgressStatus(std::string channel_id, std::int64_t percent, std::int64_t downloaded_bytes = 0,
                              std::int64_t total_bytes = 0)
        : _channel_id(std::move(channel_id)),
          _percent(percent),
          _downloaded_bytes(downloaded_bytes),
          _total_bytes(total_bytes)
    {
    }
    bool operator==(const UpdateStageProgressStatus&) const = default;

    ORVEL_RECORD_FIELD(std::string, channel_id)
    ORVEL_RECORD_FIELD(std::int64_t, percent)
    ORVEL_RECORD_FIELD(std::int64_t, downloaded_bytes)
    ORVEL_RECORD_FIELD(std::int64_t, total_bytes)
};

class UpdateApplyStatus
{
public:
    UpdateApplyStatus() : UpdateApplyStatus(SoftwareUpdateOperationPhase::STARTED) {}
    explicit UpdateApplyStatus(SoftwareUpdateOperationPhase phase, std::optional<UpdateApplyResult> result = std::nullopt,
                               std::string error = {}, std::string channel_id = {})
        : _phase(phase), _result(std::move(result)), _error(std::move(error)), _channel_id(std::move(channel_id))
    {
    }
    bool operator==(const UpdateApplyStatus&) const = default;

    ORVEL_RECORD_FIELD(SoftwareUpdateOperationPhase, phase)
    ORVEL_RECORD_FIELD(std::optional<UpdateApplyResult>, result)
    ORVEL_RECORD_FIELD(std::string, error)
    ORVEL_RECORD_FIELD(std::string, channel_id)   // of the update installed; last, as callers build it by position
};

// Every field under its own name, nested records as objects, enumerations by member name, absent values null.
UpdateJson to_json(const UpdateFeedConfig& value);
UpdateJson to_json(const UpdateChannel& value);
UpdateJson to_json(const UpdateMetadata& value);
UpdateJson to_json(const UpdateCheckResult& value);
UpdateJson to_json(const StagedUpdate& value);
UpdateJson to_json(const ReleaseNotesDocument& value);
UpdateJson to_json(const UpdateApplyResult& value);
UpdateJson to_json(const MetadataRefreshStatus& value);
UpdateJson to_json(const UpdateCheckStatus& value);
UpdateJson to_json(const UpdateStageStatus& value);
UpdateJson to_json(const UpdateStageProgressStatus& value);
UpdateJson to_json(const UpdateApplyStatus& value);

Q_DECLARE_METATYPE(MetadataRefreshStatus)
Q_DECLARE_METATYPE(UpdateCheckStatus)
Q_DECLARE_METATYPE(UpdateStageStatus)
Q_DECLARE_METATYPE(UpdateStageProgressStatus)
Q_DECLARE_METATYPE(UpdateApplyStatus)
