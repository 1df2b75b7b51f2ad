/*
 * Keeps the run's one picture decoder as an unowned pointer, null at first.
 */
#include "platform/host/picture_decoder.h"

namespace {
PictureDecoder* gDecoder = nullptr;
}

PictureDecoder* PictureDecoder::installed() { return gDecoder; }
void PictureDecoder::install(PictureDecoder* decoder) { gDecoder = decoder; }
