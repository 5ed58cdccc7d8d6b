// The picture the Fusion style draws group box frames from, put into the pixmap cache before the
// first frame is painted, so that painting it loads no image-format plugin.
#pragma once

void RahmenbildVorladen();
