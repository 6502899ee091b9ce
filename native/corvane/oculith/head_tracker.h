#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/oculith/face_detector.h"
#include "corvane/oculith/face_flow.h"
#include "corvane/oculith/head_pose.h"
#include "corvane/oculith/logs.h"
#include "corvane/oculith/pose_filter.h"
#include "corvane/oculith/tracking_types.h"
#include "corvane/oculith_utils/engine_utils_types.h"

// Finds a face in webcam pictures and follows it: after a face is found, the next picture is searched in a square
// around it, and in the whole picture again once it is lost. Between detections the face is carried by optical
// flow, which costs a fraction of the network: the network runs again every few pictures, when the flow loses the
// face or when the face moves far. While nobody is in view the whole picture is searched only every few pictures,
// so an empty chair costs less than a face. A new face is checked for which way up it stands: at a glance (a network
// run or two) where the search reads it near upright and the glance leaves no doubt, else in full over the picture it
// was found in and the next, so that no picture pays the whole check; one refused as turned is remembered where it
// was found while a glance still reads it as turned, and meanwhile a new face that a glance reads well beyond the
// reach is refused at that glance. Not thread-safe: one per engine tracker.
namespace corvane::oculith {

inline constexpr const char* FACE_MODEL_FILE_NAME = "face_detection_front_128x128_barracuda.onnx";

// The model under the engine's resource root: $OCULITH_SDK_ROOT/models/<file>, else the build tree's root.
std::string default_face_model_path();

// What a glance at a new face read (HeadTracker), over its first `sizes` sizes: the best score of the picture as it
// is, that view's lead in log-odds (summed over the sizes) over the half turn and over the better quarter turn, and
// how far from upright the face's lines stand there, radians.
struct UprightGlance
{
    int sizes = 1;
    float score = 0.0F;
    float half_lead = 0.0F;
    float quarter_lead = 0.0F;
    float lean_rad = 0.0F;
};

enum class GlanceVerdict
{
    UPRIGHT,       // kept without the whole check
    LOOK_CLOSER,   // only the quarter turns are in doubt: glance at the next size
    DOUBT,         // the whole check decides
};

GlanceVerdict glance_verdict(const UprightGlance& glance);

// Whether the half turn stands a new face upright, from the whole check's log-odds by quarter turn (summed over its
// two sizes) and, where one was taken, the glance's at its first size, a sampling that errs apart from theirs: the
// half turn leads the picture as it is by 0.4 at the check, or leads by less there and also leads the glance, the
// leads added reaching 0.8.
bool half_turn_upright(const std::array<float, 4>& check, const std::optional<std::array<float, 4>>& glance);

struct HeadObservation
{
    bool face = false;
    float score = 0.0F;
    AffineTransform3D head_to_camera;   // smoothed when tracking one person
    std::array<cv::Point2f, FACE_KEYPOINT_COUNT> keypoints{};
};

class HeadTracker
{
public:
    static constexpr int DETECT_EVERY = 3;   // pictures per network run while the flow holds the face
    // While no face is found: pictures per search of the whole picture, and the longest time between two searches,
    // so that at any frame rate a face that comes into view is reported within 200 ms.
    static constexpr int SEARCH_EVERY = 3;
    static constexpr double SEARCH_INTERVAL_S = 0.15;
    // The same while the last search found a face refused as turned.
    static constexpr int SEARCH_EVERY_TURNED = 4;
    static constexpr double SEARCH_INTERVAL_TURNED_S = 0.2;
    // A face refused as turned stays refused where it was found, while a glance still reads it as turned, for this
    // long at the most, so that the searches that find it again do not pay its whole check again; moved from there,
    // turned back within the reach, or after that, it is checked again. The multi-person search, which has
    // no clock, counts its pictures: five seconds of a 30 fps camera.
    static constexpr double REFUSED_FOR_S = 5.0;
    static constexpr int REFUSED_FOR_PICTURES = 150;

    using Log = std::function<void(const std::string&)>;

    // `log` takes the tracker's own lines (the engine's log by default).
    explicit HeadTracker(std::string model_path = default_face_model_path(), Log log = core_log);

    // Loads the model on first use. A missing or damaged model is logged once; every later call answers false
    // at once and the tracker reports no face.
    bool ensure_loaded();

    void set_filter_settings(const PoseFilterSettings& settings);
    // The detector score a face must reach (FaceDetector::MIN_SCORE unless set).
    void set_min_score(float min_score);
    // What a reported pose must keep to (HeadPoseLimits{} unless set).
    void set_pose_limits(const HeadPoseLimits& limits);

    // One person, followed from picture to picture. `search` limits the full search (empty: the whole picture).
    HeadObservation track(const oculith_utils::Image2d& rgb, double timestamp, const PinholeIntrinsics& intrinsics,
                          const DetectionRectangle& search);
    // The same over an 8-bit RGB picture it only reads (an empty one has no face).
    HeadObservation track(const cv::Mat& rgb, double timestamp, const PinholeIntrinsics& intrinsics,
                          const DetectionRectangle& search);

    // Every face of the whole picture, best first, at most `max_people`; nothing is smoothed. A face overlapping
    // one found in the last picture is that face, whose up was checked when it was first found; one overlapping a
    // face refused as turned in the last picture, that a glance still reads as turned, is refused again, until
    // REFUSED_FOR_PICTURES since its check.
    std::vector<HeadObservation> find_all(const oculith_utils::Image2d& rgb, const PinholeIntrinsics& intrinsics,
                                          int max_people, const DetectionRectangle& search);
    std::vector<HeadObservation> find_all(const cv::Mat& rgb, const PinholeIntrinsics& intrinsics, int max_people,
                                          const DetectionRectangle& search);

private:
    // What the checks make of a face: a head's, none (a glimpse, a misread or no face), or one turned in the picture.
    enum class Verdict
    {
        HEAD,
        NO_HEAD,
        TURNED,
    };
    // A face refused as turned, remembered so that finding it again does not cost its check again.
    struct RefusedFace
    {
        cv::Rect2f box;            // where it was found last
        cv::Size picture;          // of the stream it was found in
        double checked_at = 0.0;   // track's clock at its check
        int pictures = 0;          // find_all's pictures since its check
        // Its points from its box's centre, over its side, when a check or a glance last read it turned.
        std::array<cv::Point2f, FACE_KEYPOINT_COUNT> layout{};
        double glanced_at = 0.0;   // when a check or a glance last read it turned: track's clock, find_all's pictures
        float beyond_rad = 0.0F;   // how far beyond the reach that reading stood it
    };
    // What the views of a new face's square have scored so far, at each quarter turn.
    struct UprightViews
    {
        std::array<float, 4> logits{};   // summed over the sizes seen
        std::array<cv::Point2f, 4> rolls{};
        float best_score = 0.0F;
        int scored = 0;   // views, size by size and turn by turn
        // The glance's views at its first size, where one was taken, a sampling of their own: what they add decides
        // a half turn the views above leave close.
        std::optional<std::array<float, 4>> glance;
    };
    enum class CheckEnd
    {
        KEPT,      // followed from the picture it was found in
        REFUSED,
        STALE,     // the next picture is of a new stream
        PENDING,   // views are left for the next picture
    };
    // A face the search found, whose check is spread over the picture it was found in and the next ones.
    struct PendingCheck
    {
        cv::Mat picture;   // the picture it was found in, copied
        FaceDetection face;
        AffineTransform3D pose;
        double timestamp = 0.0;
        UprightViews views;
    };

    // The best face of the square `region`, shown to the network turned by `roll_rad` (its up's roll, clockwise).
    std::optional<FaceDetection> _best(const cv::Mat& picture, const cv::Rect2f& region, float roll_rad = 0.0F);
    // `runs`: the network runs it took (the crop's, then the search's where the crop shows no face).
    std::optional<FaceDetection> _detect(const cv::Mat& picture, const DetectionRectangle& search, int& runs);
    std::optional<FaceDetection> _flow_on(const cv::Mat& picture);
    static cv::Rect2f _search_square(const cv::Mat& picture, const DetectionRectangle& search);
    // The upright check of a face not followed yet: its views up to the `until`th, then the verdict on them.
    void _score_views(const cv::Mat& picture, const FaceDetection& face, UprightViews& views, int until);
    Verdict _upright(const FaceDetection& face, const UprightViews& views);
    // Whether a glance (a network run or two, the face's square at each quarter turn side by side) keeps a face the
    // search read near upright; false leaves it to the whole check, with what the glance saw in `views`. `runs`: the
    // network runs it took.
    bool _glance_upright(const cv::Mat& picture, const FaceDetection& face, UprightViews& views, int& runs);
    // What `face`, with `pose` solved from it, is; `fresh` for a face not followed from the last picture.
    Verdict _judge(const cv::Mat& picture, const FaceDetection& face, const PinholeIntrinsics& intrinsics,
                   const std::optional<AffineTransform3D>& pose, bool fresh);
    bool _head_pose(const FaceDetection& face, const PinholeIntrinsics& intrinsics,
                    const std::optional<AffineTransform3D>& pose, bool fresh) const;
    // The whole check of a new face, `runs_taken` network runs into this picture's share, the rest in the next ones.
    void _begin_check(const cv::Mat& picture, const FaceDetection& face, const AffineTransform3D& pose,
                      double timestamp, const UprightViews& glanced, int runs_taken);
    CheckEnd _continue_check(const cv::Mat& picture, double timestamp);
    // Whether a face the search found is the one refused as turned, still where it was and checked not long ago,
    // which a glance still reads as turned beyond the reach.
    bool _still_refused(const cv::Mat& picture, const FaceDetection& face, double timestamp);
    // Whether `face`, found where `refused` was, still reads as turned: its points laid out in its box as when it was
    // last read turned (a face that has not turned since; turned by less than a big turn, while `now` is within
    // `glance_every` of that reading), unless that reading stood it near the reach, or else at a glance.
    bool _reads_turned(const cv::Mat& picture, const FaceDetection& face, RefusedFace& refused, double now,
                       double glance_every);
    // How far beyond the reach a glance reads `face` turned, radians (below 0: within it); empty where no view sees it.
    std::optional<float> _glance_beyond(const cv::Mat& picture, const FaceDetection& face);
    // Whether `face` is where the face refused last is remembered (_refused set): where the tracker would search for
    // it were it followed.
    bool _at_refused_place(const FaceDetection& face) const;
    // Whether a new face, found elsewhere while the face refused last is remembered, is refused at a glance that reads
    // it well beyond the reach; it is then remembered in that one's place.
    bool _refused_at_a_glance(const cv::Mat& picture, const FaceDetection& face, double timestamp);
    // The roll a new face may stand at: the pose limits', less a margin while faces seem turned.
    double _reach() const;
    // Moves the crop when the face has left its middle, and turns it when the face's roll has turned from it.
    void _follow(const FaceDetection& face);
    bool _search_due(double timestamp);    // while no face is followed
    void _lose(double timestamp);          // forgets the face: the next search starts afresh

    const std::string _model_path;
    const Log _log;
    std::optional<bool> _load_result;
    FaceDetector _detector;
    PoseFilter _filter;
    FaceFlow _flow;
    int _flowed = 0;              // pictures carried by the flow since the last detection
    bool _detect_next = false;    // the flow asks for a detection
    std::optional<cv::Rect2f> _crop;   // where the next picture is searched first
    float _crop_roll = 0.0F;   // and turned by, radians clockwise: the followed face's roll
    std::optional<AffineTransform3D> _last_raw_pose;
    float _min_score = FaceDetector::MIN_SCORE;
    HeadPoseLimits _limits;
    bool _seems_turned = false;   // the last new face judged was refused as turned
    float _turned_beyond_rad = 0.0F;   // how far beyond the reach, less the margin, the check read that face
    int _skipped = 0;                      // pictures left unsearched since the last search
    std::optional<double> _last_search;    // when the whole picture was last searched with no face followed
    std::vector<cv::Rect2f> _found_boxes;   // of the faces find_all reported last
    bool _turned_face_logged = false;       // a face refused as turned is logged once a tracker
    bool _turned_in_view = false;   // the last search found a face refused as turned
    int _turned_glances = 0;   // network runs of _glance_beyond in track's picture
    std::optional<PendingCheck> _pending;   // carried on by the next pictures
    std::optional<RefusedFace> _refused;    // by track
    std::optional<double> _last_timestamp;  // of track's last picture
    std::vector<RefusedFace> _refused_found;   // by find_all in the last picture
};

}   // namespace corvane::oculith
