// Sharing the Document Passport draft: the system share sheet when there is one (with the JSON file when
// files can be shared), the share code on the clipboard in any case, and a downloaded JSON file when the
// share sheet was not used. Each way may fail on its own; the result says which ones worked.
import { buildSharePackage, shareCodeOf, shareFileName, type PrepDraft, type SharePackage } from './prepDraft';

export const SHARE_TITLE = 'Zelvo SSW / Gaimen Kirikae Prep Draft';

export interface ShareResult {
  ok: boolean;
  sharedViaNavigator: boolean;
  copiedToClipboard: boolean;
  downloaded: boolean;
  fileName: string;
  shareCode: string;
  jsonString: string;
  package: SharePackage;
}

/** What the browser offers; tests hand in their own. */
export interface ShareEnvironment {
  navigator?: Pick<Navigator, 'share' | 'canShare' | 'clipboard'> | null;
  download?: (blob: Blob, fileName: string) => void;
  now?: Date;
}

function downloadFile(blob: Blob, fileName: string): void {
  const url = URL.createObjectURL(blob);
  const a = document.createElement('a');
  a.href = url;
  a.download = fileName;
  a.rel = 'noopener';
  document.body.appendChild(a);
  a.click();
  a.remove();
  // The download has started by then; revoking at once can cancel it in some engines.
  setTimeout(() => URL.revokeObjectURL(url), 1500);
}

function isAbort(error: unknown): boolean {
  return (error as { name?: string } | null)?.name === 'AbortError';
}

export async function sharePrepDraft(draft: PrepDraft, senderName: string, senderRole: string, env: ShareEnvironment = {}): Promise<ShareResult> {
  const now = env.now ?? new Date();
  const nav = env.navigator === undefined ? (typeof navigator === 'undefined' ? null : navigator) : env.navigator;
  const pkg = buildSharePackage(draft, senderName, senderRole, now);
  const jsonString = JSON.stringify(pkg, null, 2);
  const shareCode = shareCodeOf(pkg);
  const fileName = shareFileName(now);
  const blob = new Blob([jsonString], { type: 'application/json' });

  let sharedViaNavigator = false;
  let cancelled = false;
  if (nav && typeof nav.share === 'function') {
    const data: ShareData = { title: SHARE_TITLE, text: shareCode };
    try {
      const file = typeof File === 'function' ? new File([blob], fileName, { type: 'application/json' }) : null;
      if (file && typeof nav.canShare === 'function' && nav.canShare({ files: [file] })) data.files = [file];
    } catch {
      /* files cannot be shared here: the code alone goes */
    }
    try {
      await nav.share(data);
      sharedViaNavigator = true;
    } catch (error) {
      cancelled = isAbort(error);
    }
  }

  let copiedToClipboard = false;
  try {
    if (nav?.clipboard?.writeText) {
      await nav.clipboard.writeText(shareCode);
      copiedToClipboard = true;
    }
  } catch {
    /* no clipboard permission: the other ways still count */
  }

  let downloaded = false;
  if (!sharedViaNavigator && !cancelled) {
    try {
      (env.download ?? downloadFile)(blob, fileName);
      downloaded = true;
    } catch {
      /* no way to save a file here */
    }
  }

  return { ok: sharedViaNavigator || copiedToClipboard || downloaded, sharedViaNavigator, copiedToClipboard, downloaded, fileName, shareCode, jsonString, package: pkg };
}
