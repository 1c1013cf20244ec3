/*
 * One file-local counter holds the requests for the whole run; nothing resets it, so tests should
 * compare differences.
 */
#include "services/native_review_request.h"

#include "platform/core/log.h"

namespace {
int count = 0;
}

void NativeReviewRequest::RequestReview() {
    ++count;
    Log::Info("[NativeReviewRequest] a review was asked for; this platform has no review dialog");
}

bool NativeReviewRequest::Supported() { return false; }

int NativeReviewRequest::requests() { return count; }
