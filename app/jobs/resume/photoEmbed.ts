// Turns the profile's photo reference into an image the PDF can embed: JPEG and PNG as they are, WebP
// redrawn on white and embedded as JPEG (the PDF writer reads only JPEG and PNG). Any failure leaves the
// photo out; the résumé then prints its empty photo box.
import { API_BASE, WEB_BASE } from '../../api/config';
import { authHeaders } from '../../api/request';
import { isBackendMediaUrl, resolveSafeResumePhotoUrl, type PhotoUrlContext } from './photoUrl';

const FETCH_TIMEOUT_MS = 10_000;
const WEBP_JPEG_QUALITY = 0.92;

export function photoContext(): PhotoUrlContext {
  return { apiBase: API_BASE, webBase: WEB_BASE, origin: typeof location !== 'undefined' ? location.origin : '' };
}

/** The first photo reference of the profile: résumé photo, else avatar, else photo. */
export function photoReference(profile: Record<string, unknown>): string {
  for (const key of ['resumePhoto', 'avatar', 'photo']) {
    const value = profile[key];
    if (typeof value === 'string' && value.trim()) return value;
  }
  return '';
}

type ImageKind = 'jpeg' | 'png' | 'webp';

function sniff(bytes: Uint8Array): ImageKind | null {
  if (bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff) return 'jpeg';
  if (bytes[0] === 0x89 && bytes[1] === 0x50 && bytes[2] === 0x4e && bytes[3] === 0x47) return 'png';
  const tag = (at: number) => String.fromCharCode(...bytes.subarray(at, at + 4));
  if (tag(0) === 'RIFF' && tag(8) === 'WEBP') return 'webp';
  return null;
}

function toBase64(bytes: Uint8Array): string {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary);
}

function fromBase64(text: string): Uint8Array {
  const binary = atob(text);
  const out = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) out[i] = binary.charCodeAt(i);
  return out;
}

// Inline photos are decoded here rather than fetched: the page's security policy does not let fetch read
// data: URLs, and nothing needs to travel.
async function fetchBytes(url: string, ctx: PhotoUrlContext): Promise<Uint8Array | null> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), FETCH_TIMEOUT_MS);
  const token = isBackendMediaUrl(url, ctx) ? authHeaders().Authorization : undefined;
  try {
    const response = await fetch(url, { headers: token ? { Authorization: token } : {}, signal: controller.signal, credentials: 'omit' });
    return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
  } finally {
    clearTimeout(timer);
  }
}

async function webpToJpeg(blob: Blob): Promise<string> {
  const bitmap = await createImageBitmap(blob);
  const canvas = document.createElement('canvas');
  canvas.width = bitmap.width;
  canvas.height = bitmap.height;
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error('no 2d canvas');
  // JPEG has no transparency: what was transparent prints white, as on a paper form.
  ctx.fillStyle = '#ffffff';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.drawImage(bitmap, 0, 0);
  bitmap.close();
  return canvas.toDataURL('image/jpeg', WEBP_JPEG_QUALITY);
}

/** The photo as a JPEG or PNG data URL, or null when there is none the résumé may or can use. */
export async function loadResumePhoto(profile: Record<string, unknown>, ctx: PhotoUrlContext = photoContext()): Promise<string | null> {
  const url = resolveSafeResumePhotoUrl(photoReference(profile), ctx);
  if (!url) return null;
  try {
    const bytes = url.startsWith('data:') ? fromBase64(url.slice(url.indexOf(',') + 1)) : await fetchBytes(url, ctx);
    if (!bytes) return null;
    const kind = sniff(bytes);
    if (kind === 'webp') return await webpToJpeg(new Blob([bytes as BlobPart], { type: 'image/webp' }));
    if (kind) return `data:image/${kind};base64,${toBase64(bytes)}`;
    return null;
  } catch (error) {
    console.warn('[resume] photo left out:', error instanceof Error ? error.message : error);
    return null;
  }
}
