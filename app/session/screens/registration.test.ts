// The rule cases themselves are golden cases of the engine (core/golden/accounts.json); these tests cover
// what the app adds: the form reaching the engine, the texts the screens show, and the payload.
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { engineModuleBytes, loadTestEngine } from '../../platform/testing/engine';
import { isCarrierAddress, suggestEmailFix } from './emailHints';
import { buildRegistrationPayload } from './registrationPayload';
import { emptyRegistrationForm, firstRegistrationProblem, type RegistrationForm } from './registrationRules';
import { passwordStrength } from './passwordStrength';

beforeAll(loadTestEngine);

function birthDateYearsAgo(years: number): string {
  const d = new Date();
  return `${d.getFullYear() - years}-01-01`;
}

const driver = (changes: Partial<RegistrationForm> = {}): RegistrationForm => ({
  ...emptyRegistrationForm('taro@example.com'),
  password: 'longenough',
  fullName: 'Taro',
  birthDate: birthDateYearsAgo(30),
  phone: '090-1234-5678',
  driverZipCode: '1000001',
  consentTerms: true,
  ...changes,
});

const agency = (changes: Partial<RegistrationForm> = {}): RegistrationForm =>
  driver({ fullName: '', birthDate: '', phone: '', companyName: 'Sakura', corporateNumber: '7000012050002', ...changes });

describe('registration checks through the engine', () => {
  it.each([
    ['a complete driver', driver(), 'driver', true, null],
    ['the unverified e-mail', driver(), 'driver', false, 'emailNotVerified'],
    ['a driver too young today', driver({ birthDate: birthDateYearsAgo(15) }), 'driver', true, 'birthDateInvalid'],
    ['a company with a wrong number', driver({ corporateNumber: '1234567890123' }), 'company', true, 'corporateNumberInvalid'],
    ['an agency with every licence field', agency({ agencySubTypes: ['placement', 'rso'], mhlwPermitNumber: '１３－ﾕ－１２３４５６', mhlwPermitValidUntil: '2028-03-31', isaRsoNumber: '19登-123456', supportedLanguages: ['vi'] }), 'agency', true, null],
    ['an agency without languages', agency({ agencySubTypes: ['rso'], isaRsoNumber: '19登-123456' }), 'agency', true, 'supportedLanguagesRequired'],
    ['an overlong password, with the text the recovery step uses', driver({ password: 'x'.repeat(129) }), 'driver', true, 'newPasswordTooLong'],
  ] as const)('%s', async (_name, form, role, verified, problem) => {
    await expect(firstRegistrationProblem(form, role, verified)).resolves.toBe(problem);
  });

  it('judges the age by the calendar date in Tokyo', async () => {
    // 2026-03-31 15:00 UTC is already 1 April in Tokyo: a driver born 2010-04-01 has just turned 16.
    const form = driver({ birthDate: '2010-04-01' });
    await expect(firstRegistrationProblem(form, 'driver', true, Date.UTC(2026, 2, 31, 15))).resolves.toBeNull();
    await expect(firstRegistrationProblem(form, 'driver', true, Date.UTC(2026, 2, 31, 14, 59))).resolves.toBe('birthDateInvalid');
  });

  it('waits for the engine module when the form is checked before it has loaded', async () => {
    vi.resetModules();
    const bytes = engineModuleBytes();
    const fetchModule = vi.fn(async () => new Response(bytes));
    vi.stubGlobal('fetch', fetchModule);
    try {
      const engine = await import('../../platform/engine');
      const rules = await import('./registrationRules');
      expect(engine.engineReady()).toBe(false);
      await expect(rules.firstRegistrationProblem(driver({ phone: ' ' }), 'driver', true)).resolves.toBe('phoneRequired');
      expect(fetchModule).toHaveBeenCalledWith(engine.ENGINE_URL);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe('registration payload', () => {
  const ctx = { roleName: 'Company', locale: 'en-US', verificationToken: 'vt' };

  it('builds a driver payload with consents, the name\'s katakana reading and the overseas visa status', () => {
    const payload = buildRegistrationPayload(driver({ email: ' Taro@Example.com', fullName: 'Aziz Karimov', residenceCountry: 'OTHER', nationalityCode: 'UZ', consentLabor: true }), { ...ctx, role: 'driver' });
    expect(payload).toMatchObject({
      email: 'taro@example.com',
      role: 'driver',
      fullName: 'Aziz Karimov',
      verificationToken: 'vt',
      consents: { terms: true, privacy: true, labor: true, visa: false, marketing: false, version: '2026.1' },
      profileData: { furigana: 'アジズ カリモフ', visaStatus: 'overseas_applicant', nationalityCode: 'UZ', nationality: 'Uzbekistan', isEmailVerified: true },
    });
    // A name in kanji gets no guessed reading.
    expect((buildRegistrationPayload(driver({ fullName: '山田太郎' }), { ...ctx, role: 'driver' }).profileData as Record<string, unknown>).furigana).toBeUndefined();
    // Education is asked for before the first application; nothing the user did not enter is made up.
    expect((payload.profileData as Record<string, unknown>).education).toBeUndefined();
    expect((payload.profileData as Record<string, unknown>).postalCode).toBeUndefined();
  });

  it('names a company without a name by its role and keeps the company type', () => {
    const payload = buildRegistrationPayload(driver({ fullName: '', corporateNumber: '7000-0120-50002' }), { ...ctx, role: 'company', companyType: 'driving_school' });
    expect(payload).toMatchObject({ role: 'company', fullName: 'Company', profileData: { companyName: 'Company', companyType: 'driving_school', corporateNumber: '7000012050002', checkDigitValid: true, companyPostalCode: '1000001' } });
    expect((payload.profileData as Record<string, unknown>).furigana).toBeUndefined();
  });

  it('gives agencies their profile with normalised licence numbers', () => {
    const form = driver({ companyName: 'Sakura', agencySubTypes: ['placement', 'rso'], mhlwPermitNumber: '１３－ﾕ－１２３４５６', mhlwPermitValidUntil: '2028-03-31', isaRsoNumber: '19登-654321', supportedLanguages: ['vi'] });
    const payload = buildRegistrationPayload(form, { ...ctx, role: 'agency' });
    expect(payload.agencyProfile).toMatchObject({ agencyName: 'Sakura', agencySubTypes: ['placement', 'rso'], mhlwPermitNumber: '13-ユ-123456', isaRsoNumber: '19登-654321', verifiedByAdmin: false });
  });
});

describe('e-mail hints', () => {
  it.each([
    ['taro@gmial.com', 'taro@gmail.com'],
    ['Taro@GMAIL.JP', 'taro@gmail.com'],
    ['a@yahoo.co.j', 'a@yahoo.co.jp'],
    ['a@hotmial.com', 'a@hotmail.com'],
    ['a@gmail.com', null],
    ['nonsense', null],
  ])('%s → %s', (email, fix) => expect(suggestEmailFix(email)).toBe(fix));

  it('warns about carrier mail only', () => {
    expect(isCarrierAddress('a@docomo.ne.jp')).toBe(true);
    expect(isCarrierAddress('a@i.softbank.jp')).toBe(true);
    expect(isCarrierAddress('a@gmail.com')).toBe(false);
  });
});

describe('password strength', () => {
  it.each([
    ['short1', 'weak'],
    ['abcdefgh', 'weak'],
    ['abcdefg1', 'fair'],
    ['Abcdefgh1234', 'strong'],
  ] as const)('%s is %s', (password, strength) => expect(passwordStrength(password)).toBe(strength));
});
