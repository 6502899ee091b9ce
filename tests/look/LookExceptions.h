#pragma once
#include <array>

// Findings of the look check that are no fault, each reviewed with its reason. A null field matches any value; a
// page of "*" matches every page.
struct LookException {
    const char* page;
    const char* rule;          // "clipped", "overlap", "missing glyph", "button", "light fill"
    const char* object_name;
    const char* class_name;
    const char* reason;
};

inline constexpr std::array LOOK_EXCEPTIONS{
    LookException{"feedback-form", "light fill", nullptr, "StyledTextEdit",
                  "the feedback form's comment box is white with black text by its own rule (UserFeedbackWidget "
                  "QTextEdit), which is the default palette's base colour"},
    LookException{"help-page", "light fill", nullptr, "StyledTextEdit",
                  "the help page holds the feedback form: its comment box is white by its own rule, as on the "
                  "feedback-form page"},
    LookException{"tray-menu", "light fill", "TrayMenuMainFrame", "QFrame",
                  "the plain quick-access window's main frame is white by its own rule; the application shows the "
                  "variant's window, whose later rule gives the frame its dark gradient (page tray-variant)"},
    LookException{"sign-in", "clipped", nullptr, "QLabel",
                  "the teaser picture keeps its aspect ratio and is placed wider than its panel on purpose, so the "
                  "panel crops it equally on both sides"},
};
