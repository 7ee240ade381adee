// The résumé's file name is built from the driver's name, which may be in any script or hold characters
// file systems refuse; what is left must still be a usable name.

const MAX_NAME = 60;

export function resumeFileName(name: unknown): string {
  let base = String(name ?? '').normalize('NFKC').trim();
  base = base.replace(/\.pdf$/i, '');
  base = base.replace(/\.{2,}/g, '_');
  base = base.replace(/[^\p{L}\p{M}\p{N}._-]/gu, '_');
  base = base.replace(/_+/g, '_');
  const trim = (s: string) => s.replace(/^[._-]+|[._-]+$/g, '');
  base = trim(trim(base).slice(0, MAX_NAME));
  return `Rirekisho_${base || 'resume'}.pdf`;
}
