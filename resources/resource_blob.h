// The program's resources in their stored forms, compiled from morvex.rc and linked in.
#pragma once

extern "C" {
extern const unsigned char pm_resource_blob[];
extern const unsigned long pm_resource_blob_size;
}
