#pragma once
// Asks the platform for its own in-app review dialog. This machine has none: the request is logged and counted, and
// nothing is opened. The game shows its own rating card instead, since native reviews are not supported here.

namespace NativeReviewRequest {

void RequestReview();
/// Whether the platform offers a native review dialog; false here.
bool Supported();
/// Requests made so far (for tests).
int requests();

}  // namespace NativeReviewRequest
