// Fields the résumé voice agent fills, announced with the window event "zelvo-voice-resume-update"
// ({ field, value }). The same side rules as typing apply: a new name brings its reading when there is
// none, a new address drops the old address reading, a rewritten motivation drops its Japanese twin.
import { normalizeCertificateIds, normalizeLicenseIds, toKatakanaName } from '../../shared/reference';
import { newEducationEntry, newWorkEntry, type EducationEntry, type ResumeForm, type WorkEntry } from './resumeForm';

export const VOICE_RESUME_EVENT = 'zelvo-voice-resume-update';

const TEXT_FIELDS = new Set<keyof ResumeForm>([
  'fullName', 'furigana', 'birthDate', 'birthPlace', 'nationality', 'residenceCountry', 'visaStatus', 'licenseOrigin',
  'licenseTransmission', 'maxDrivenTonnage', 'postalCode', 'address', 'addressFurigana', 'phone', 'motivation', 'selfPR',
  'hobbies', 'personalRequests',
]);

const str = (v: unknown) => (typeof v === 'string' ? v : typeof v === 'number' ? String(v) : '');

/** The form after one text field changed, with the dependent fields kept consistent. */
export function setFormField(form: ResumeForm, field: keyof ResumeForm, value: string): ResumeForm {
  const next = { ...form, [field]: value } as ResumeForm;
  // The reading follows the name while it is empty or still the one derived from the name (typing a
  // name letter by letter must not freeze the reading of its first letter); an edited reading stays.
  const derived = !form.furigana.trim() || form.furigana === toKatakanaName(form.fullName);
  if (field === 'fullName' && derived) next.furigana = toKatakanaName(value);
  if (field === 'address' && value !== form.address) next.addressFurigana = '';
  if (field === 'motivation' && value !== form.motivation) next.motivationJa = '';
  if (field === 'selfPR' && value !== form.selfPR) next.selfPRJa = '';
  return next;
}

function entries<T>(value: unknown, make: () => T): T[] {
  const list = Array.isArray(value) ? value : value && typeof value === 'object' ? [value] : [];
  return list.filter((e) => e && typeof e === 'object').map((e) => ({ ...make(), ...(e as object) }));
}

/** The form after a voice-agent update; unknown fields leave it unchanged. */
export function applyVoiceUpdate(form: ResumeForm, field: unknown, value: unknown): ResumeForm {
  if (field === 'multiple' && value && typeof value === 'object') {
    return Object.entries(value as Record<string, unknown>).reduce((f, [k, v]) => applyVoiceUpdate(f, k, v), form);
  }
  const name = str(field) as keyof ResumeForm;
  if (TEXT_FIELDS.has(name)) return setFormField(form, name, str(value));
  switch (name) {
    case 'gender':
      return str(value) === 'male' || str(value) === 'female' ? { ...form, gender: str(value) } : form;
    case 'driverLicenses':
      return { ...form, driverLicenses: normalizeLicenseIds([...form.driverLicenses, ...(Array.isArray(value) ? value : [value])]) };
    case 'techCertificates':
      return { ...form, techCertificates: normalizeCertificateIds([...form.techCertificates, ...(Array.isArray(value) ? value : [value])]) };
    case 'jlptStatus': {
      const level = str(value && typeof value === 'object' ? (value as Record<string, unknown>).level : value).toUpperCase();
      return /^N[1-5]$/.test(level) ? { ...form, jlptStatus: { ...form.jlptStatus, level, selfDeclared: true } } : form;
    }
    case 'educationHistory':
      return { ...form, educationHistory: [...form.educationHistory, ...entries<EducationEntry>(value, newEducationEntry)] };
    case 'workHistory':
      return { ...form, workHistory: [...form.workHistory, ...entries<WorkEntry>(value, newWorkEntry)] };
    default:
      return form;
  }
}
