// Hands a finished résumé PDF to the user as a file.
import { resumeFileName } from './fileName';

export interface SaveResumeOptions {
  /**
   * A tab opened in advance, while the user's tap still counted as a gesture: phones and tablets show the
   * document there instead of a download that their browsers would block or lose.
   */
  targetWindow?: Window | null;
  /** How long the object URL stays valid after the download started. */
  revokeAfterMs?: number;
}

export function saveResumeBlob(blob: Blob | null | undefined, fileName: string, options: SaveResumeOptions = {}): string {
  if (!blob) throw new Error('saveResumeBlob: blob is required');
  const name = resumeFileName(fileName);
  const url = URL.createObjectURL(blob);
  const revoke = () => URL.revokeObjectURL(url);
  if (options.targetWindow && !options.targetWindow.closed) {
    options.targetWindow.location.href = url;
    // The tab reads the document from the URL; it is released once the tab had ample time to load it.
    setTimeout(revoke, options.revokeAfterMs ?? 60_000);
    return name;
  }
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.rel = 'noopener';
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(revoke, options.revokeAfterMs ?? 60_000);
  return name;
}
