// The picked avatar becomes a small JPEG kept in the store as a data:
// address, so it needs no file outside the store and survives restarts:
// the centred square of the picture, scaled to 256 × 256, quality 0.5.

export const AVATAR_SIZE = 256;
export const AVATAR_QUALITY = 0.5;

export interface SquareCrop {
  sx: number;
  sy: number;
  side: number;
}

/** The largest centred square of a width × height picture. */
export function centredSquare(width: number, height: number): SquareCrop {
  const side = Math.max(0, Math.min(width, height));
  return { sx: Math.floor((width - side) / 2), sy: Math.floor((height - side) / 2), side };
}

function loadImage(address: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('Not a readable image'));
    image.src = address;
  });
}

/** The avatar address for a picked file; rejects when the file is not a readable image. */
export async function avatarFromFile(file: Blob): Promise<string> {
  const address = URL.createObjectURL(file);
  try {
    const image = await loadImage(address);
    const crop = centredSquare(image.naturalWidth, image.naturalHeight);
    if (crop.side === 0) throw new Error('The image is empty');
    const canvas = document.createElement('canvas');
    canvas.width = AVATAR_SIZE;
    canvas.height = AVATAR_SIZE;
    const context = canvas.getContext('2d');
    if (!context) throw new Error('No drawing surface');
    context.drawImage(image, crop.sx, crop.sy, crop.side, crop.side, 0, 0, AVATAR_SIZE, AVATAR_SIZE);
    const encoded = canvas.toDataURL('image/jpeg', AVATAR_QUALITY);
    if (!encoded.startsWith('data:image/jpeg')) throw new Error('Could not encode the image');
    return encoded;
  } finally {
    URL.revokeObjectURL(address);
  }
}
