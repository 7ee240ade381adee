import { describe, expect, it } from 'vitest';
import { isCarrierAddress, suggestEmailFix } from './emailHints';
import { buildRegistrationPayload } from './registrationPayload';
import { emptyRegistrationForm, firstRegistrationProblem, isValidCorporateNumber, isValidPlacementPermit, isValidRsoNumber, type RegistrationForm } from './registrationRules';
import { passwordStrength } from './passwordStrength';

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

describe('numbers companies and agencies register with', () => {
  it.each([
    ['7000012050002', true],
    ['７０００ ０１２０ ５０００２', true],
    ['8000012050002', false],
    ['700001205000', false],
    ['', false],
  ])('corporate number %s valid: %s', (value, valid) => expect(isValidCorporateNumber(value)).toBe(valid));

  it.each([
    ['13-ユ-123456', true],
    ['１３－ﾕ－１２３４５６', true],
    ['13ーユー123456', true],
    ['13-ユ-12345', false],
    ['13-イ-123456', false],
  ])('placement permit %s valid: %s', (value, valid) => expect(isValidPlacementPermit(value)).toBe(valid));

  it.each([
    ['19登-123456', true],
    ['１９登－１２３４５６', true],
    ['19-登-123456', false],
  ])('RSO number %s valid: %s', (value, valid) => expect(isValidRsoNumber(value)).toBe(valid));
});

describe('registration checks, in order', () => {
  it.each([
    ['terms first', driver({ consentTerms: false, password: '' }), false, 'termsRequired'],
    ['then the verified e-mail', driver({ password: '' }), false, 'emailNotVerified'],
    ['then the password length', driver({ password: 'short' }), true, 'passwordTooShort'],
    ['driver name', driver({ fullName: ' ' }), true, 'nameRequired'],
    ['driver too young', driver({ birthDate: birthDateYearsAgo(15) }), true, 'birthDateInvalid'],
    ['driver phone', driver({ phone: '' }), true, 'phoneRequired'],
    ['address or postal code in Japan', driver({ driverZipCode: '123' }), true, 'addressRequired'],
    ['an address alone is enough', driver({ driverZipCode: '', address: '東京都千代田区' }), true, null],
    ['no address needed abroad', driver({ driverZipCode: '', residenceCountry: 'OTHER' }), true, null],
    ['complete driver', driver(), true, null],
  ] as const)('%s', (_name, form, verified, problem) => {
    expect(firstRegistrationProblem(form, 'driver', verified)).toBe(problem);
  });

  it('checks the corporate number of companies only when given', () => {
    const company = driver({ fullName: '', birthDate: '', phone: '' });
    expect(firstRegistrationProblem(company, 'company', true)).toBeNull();
    expect(firstRegistrationProblem({ ...company, corporateNumber: '1234567890123' }, 'company', true)).toBe('corporateNumberInvalid');
  });

  it.each([
    [{}, 'agencyNameRequired'],
    [{ companyName: 'Sakura' }, 'corporateNumberInvalid'],
    [{ companyName: 'Sakura', corporateNumber: '7000012050002' }, 'agencyLicenseRequired'],
    [{ companyName: 'Sakura', corporateNumber: '7000012050002', agencySubTypes: ['placement'], mhlwPermitNumber: '13-ユ-1' }, 'permitNumberInvalid'],
    [{ companyName: 'Sakura', corporateNumber: '7000012050002', agencySubTypes: ['placement'], mhlwPermitNumber: '13-ユ-123456' }, 'permitExpiryRequired'],
    [{ companyName: 'Sakura', corporateNumber: '7000012050002', agencySubTypes: ['rso'], isaRsoNumber: '19登-123456' }, 'supportedLanguagesRequired'],
    [{ companyName: 'Sakura', corporateNumber: '7000012050002', agencySubTypes: ['rso'], isaRsoNumber: '19登-123456', supportedLanguages: ['vi'] }, null],
  ] as const)('agency %o → %s', (changes, problem) => {
    const form = { ...driver({ fullName: '' }), ...changes } as RegistrationForm;
    expect(firstRegistrationProblem(form, 'agency', true)).toBe(problem);
  });
});

describe('registration payload', () => {
  const ctx = { roleName: 'Company', locale: 'en-US', verificationToken: 'vt' };

  it('builds a driver payload with consents and the overseas visa status', () => {
    const payload = buildRegistrationPayload(driver({ email: ' Taro@Example.com', residenceCountry: 'OTHER', nationalityCode: 'UZ', consentLabor: true }), { ...ctx, role: 'driver' });
    expect(payload).toMatchObject({
      email: 'taro@example.com',
      role: 'driver',
      fullName: 'Taro',
      verificationToken: 'vt',
      consents: { terms: true, privacy: true, labor: true, visa: false, marketing: false, version: '2026.1' },
      profileData: { visaStatus: 'overseas_applicant', nationalityCode: 'UZ', nationality: 'Uzbekistan', isEmailVerified: true, education: '高校卒業' },
    });
    expect((payload.profileData as Record<string, unknown>).postalCode).toBeUndefined();
  });

  it('names a company without a name by its role and keeps the company type', () => {
    const payload = buildRegistrationPayload(driver({ fullName: '', corporateNumber: '7000-0120-50002' }), { ...ctx, role: 'company', companyType: 'driving_school' });
    expect(payload).toMatchObject({ role: 'company', fullName: 'Company', profileData: { companyName: 'Company', companyType: 'driving_school', corporateNumber: '7000012050002', checkDigitValid: true } });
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
