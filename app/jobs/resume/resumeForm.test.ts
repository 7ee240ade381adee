import { describe, expect, it } from 'vitest';
import { formFromProfile, formToProfileChanges, GUEST_NAME, newEducationEntry } from './resumeForm';

describe('the form read from the profile', () => {
  it('starts from the profile with the stated defaults', () => {
    const form = formFromProfile({
      fullName: 'Alimov Anvar', residenceCountry: 'UZ', driverLicenses: ['lic_futsu', 'futsu', 'OGATA', ''],
      techCertificates: ['cert_forklift'], jlptLevel: 'N4', addressHistory: [{ address: 'Old' }, { address: 'Toshkent sh.', isCurrent: true }],
      firstLicenseIssueDate: '2015-03-01', stayDays: '120', classNkDate: '2024-01-10',
    });
    expect(form).toMatchObject({
      fullName: 'Alimov Anvar', furigana: 'アリモフ アンバル', residenceCountry: 'UZ', licenseOrigin: 'foreign_gaimen',
      licenseTransmission: 'MT', gaimenStay3Months: 'yes', address: 'Toshkent sh.', driverLicenses: ['futsu', 'oogata'],
      techCertificates: ['forklift'], jlptStatus: { level: 'N4', selfDeclared: true, date: '' }, licenseIssueDate: '2015-03-01',
      stayDays: '120', classNkDate: '2024-01-10',
    });
  });

  it.each([
    [{ fullName: GUEST_NAME }, { fullName: '', furigana: '' }],
    [{ fullName: 'Ivanov', furigana: 'イワノフ' }, { fullName: 'Ivanov', furigana: 'イワノフ' }],
    [{}, { residenceCountry: 'JP', licenseOrigin: 'jp_license', address: '' }],
    [{ address: '東京都', addressHistory: [{ address: 'x', isCurrent: true }] }, { address: '東京都' }],
  ])('%j', (profile, expected) => {
    expect(formFromProfile(profile)).toMatchObject(expected);
  });

  it('starts a new school at April 2020 still running', () => {
    expect(newEducationEntry()).toMatchObject({ startDate: '2020-04', endDate: 'Present', status: 'graduated' });
  });
});

describe('the form saved into the profile', () => {
  const base = formFromProfile({});

  it('writes the twin fields and drops empty history entries without their ids', () => {
    const changes = formToProfileChanges(
      {
        ...base, fullName: 'Aziz', licenseIssueDate: '2015-03-01', stayDays: '100', classNkDate: '2024-02-02',
        educationHistory: [
          { id: 'e1', school: 'TATU', major: 'IT', degreeLevel: '', startDate: '2010-09', endDate: '2014-06', status: 'graduated', isCurrent: false },
          { id: 'e2', school: ' ', major: '', degreeLevel: '', startDate: '2020-04', endDate: 'Present', status: 'graduated', isCurrent: false },
        ],
        workHistory: [{ id: 'w1', company: '', position: '', roleCategory: '', startDate: '2019-01', endDate: '', isCurrent: false }],
      },
      { education: 'old' },
    );
    expect(changes).toMatchObject({
      fullName: 'Aziz', firstLicenseIssueDate: '2015-03-01', licenseIssueDate: '2015-03-01', stayDaysInIssuingCountry: '100',
      stayDays: '100', stayDaysConfirmed: '100', classNkPassDate: '2024-02-02', classNkDate: '2024-02-02', education: 'TATU - IT',
      workHistory: [], workExperience: '',
    });
    expect(changes.educationHistory).toEqual([{ school: 'TATU', major: 'IT', degreeLevel: '', startDate: '2010-09', endDate: '2014-06', status: 'graduated', isCurrent: false }]);
  });

  it.each([
    ['keeps the guest name while no name is entered', { fullName: GUEST_NAME }, { fullName: '' }, { fullName: GUEST_NAME }],
    ['clears the education text with an empty list', {}, {}, { education: '' }],
    ['keeps an education text the profile had', { education: 'School 5' }, {}, { education: undefined }],
    ['creates the current address', {}, { address: 'Hanoi' }, { addressHistory: [{ address: 'Hanoi', isCurrent: true }] }],
    ['replaces the current address', { addressHistory: [{ address: 'a' }, { address: 'b', isCurrent: true }] }, { address: 'c' },
      { addressHistory: [{ address: 'a' }, { address: 'c', isCurrent: true }] }],
    ['replaces the first address when none is current', { addressHistory: [{ address: 'a' }, { address: 'b' }] }, { address: 'c' },
      { addressHistory: [{ address: 'c' }, { address: 'b' }] }],
    ['removes the current address when emptied', { addressHistory: [{ address: 'a' }, { address: 'b', isCurrent: true }] }, { address: '' },
      { addressHistory: [{ address: 'a' }] }],
  ])('%s', (_, profile, formPatch, expected) => {
    const changes = formToProfileChanges({ ...base, ...formPatch }, profile);
    for (const [key, value] of Object.entries(expected)) expect(changes[key], key).toEqual(value);
  });
});
