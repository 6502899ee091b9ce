#pragma once

// Registration of the application's Qt resource set (pictures, catalogues, style sheet).
// Called once on the main thread before any resource is read; the set stays registered until the process ends.
void qInitResources();

// Unregisters the set again; kept for symmetry, nothing needs it.
void qCleanupResources();
