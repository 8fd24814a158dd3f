// Device features of the mobile apps (camera, voice). This platform has
// none: every query answers with nothing.

/** An image from the camera; never one here. */
export function pickCameraImage(): Promise<string | null> {
  return Promise.resolve(null);
}
