import { beforeAll, describe, expect, it } from 'vitest';
import { loadTestEngine } from '../../platform/testing/engine';
import { applicantSnapshot, isValidBirthDate, profileCompleteness } from './profile';

beforeAll(loadTestEngine);

describe('applicant profile', () => {
  it('copies filled profile fields but never images, documents or consents', () => {
    const snapshot = applicantSnapshot({
      userId: 'u1', fullName: 'Aziz', experience: '5年', phone: '', workHistory: [], avatar: 'data:image/png;base64,AA', savedItems: { jobs: [] },
      foreignLicenseNumber: 'X123', sswConsents: { a: true }, driverLicenses: ['oogata'], unknownField: 'x',
    });
    expect(snapshot).toEqual({ userId: 'u1', fullName: 'Aziz', experience: '5年', driverLicenses: ['oogata'] });
  });

  it.each([
    [{}, ['fullName', 'birthDate', 'phone', 'address', 'education'], 0],
    [{ fullName: 'Mehmon', companyPhone: '03', prefecture: 'Tokyo', educationHistory: [{ school: 'x' }] }, ['fullName', 'birthDate'], 60],
    [{ fullName: 'Aziz', birthDate: '1990-01-01', phone: '090', addressHistory: [{ address: 'x' }], education: '高校' }, [], 100],
  ])('completeness of %o', (profile, missing, percent) => {
    expect(profileCompleteness(profile)).toEqual({ missing, percent, complete: missing.length === 0 });
  });

  const today = { year: 2026, month: 12, day: 13 };
  it.each([
    ['1990-04-01', true],
    ['1990/4/1', true],
    ['平成2年4月1日', true],
    ['H2.4.1', true],
    ['令和元年5月1日', false],
    ['2010-12-13', true],
    ['2010-12-14', false],
    ['1926-12-13', true],
    ['1925-12-12', false],
    ['2027-01-01', false],
    ['平成31年2月30日', false],
    ['someday', false],
  ])('birth date %s valid: %s', (birth, valid) => {
    expect(isValidBirthDate(birth, today)).toBe(valid);
  });
});
