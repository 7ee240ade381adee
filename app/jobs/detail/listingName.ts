// How a sheet names the listing it is about: the (translated) title and the company, from a full
// listing or from the slim copy remembered across a restart.
import type { RawRecord } from '../types';

type Translate = (key: string, fallback?: string) => string;

const text = (v: unknown) => (typeof v === 'string' ? v.trim() : typeof v === 'number' ? String(v) : '');

export function listingName(listing: unknown, t: Translate): { title: string; company: string } {
  const r = (listing && typeof listing === 'object' ? listing : {}) as RawRecord;
  const rawTitle = text(r.title) || text(r.name);
  const id = text(r.id);
  const title = id && rawTitle ? t(`job_${id}_title`, rawTitle) : rawTitle;
  const company = text(r.company) || text(r.companyName) || text(r.schoolName);
  return { title, company: company === title ? '' : company };
}
