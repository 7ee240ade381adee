import { describe, expect, it } from 'vitest';
import { missingLicences } from './licenceCoverage';

describe('missingLicences', () => {
  it.each([
    ['a large licence covers the medium and standard classes', ['lic_chugata', 'lic_futsu'], { driverLicenses: ['lic_oogata'] }, []],
    ['a standard licence does not cover a medium truck', ['lic_chugata'], { driverLicenses: ['futsu'] }, ['lic_chugata']],
    ['semi-medium (準中型) is not medium (中型)', ['lic_chugata'], { licenseType: '準中型免許' }, ['lic_chugata']],
    ['medium covers semi-medium, under either spelling', ['lic_jun_chugata'], { driverLicenses: ['chugata'] }, []],
    ['a trailer job needs the towing licence as well', ['lic_kenin', 'lic_oogata'], { driverLicenses: ['lic_oogata'] }, ['lic_kenin']],
    ['class 2 covers its class-1 counterpart, not the reverse', ['lic_oogata', 'lic_oogata_nishu'], { driverLicenses: ['大型二種'] }, []],
    ['a class-1 holder lacks the class-2 licence of a taxi job', ['lic_futsu_nishu'], { driverLicenses: ['lic_oogata'] }, ['lic_futsu_nishu']],
    ['large special (大型特殊) is its own licence', ['lic_oogata'], { licenseType: '大型特殊' }, ['lic_oogata']],
    ['a planned conversion is not a licence held', ['lic_futsu'], { licenseOrigin: 'foreign_gaimen', licenseType: '外免切替予定' }, ['lic_futsu']],
    ['forklift training under its older code', ['tech_forklift'], { driverLicenses: ['lic_forklift'] }, []],
    ['a requirement the table does not know is not held against the driver', ['lic_unknown_class'], {}, []],
    ['a single legacy licence field counts as the requirement', undefined, { driverLicenses: ['futsu'] }, ['lic_oogata']],
  ])('%s', (_name, licenses, profile, expected) => {
    const job = licenses ? { licenses } : { license: 'lic_oogata' };
    expect(missingLicences(job, profile)).toEqual(expected);
  });
});
