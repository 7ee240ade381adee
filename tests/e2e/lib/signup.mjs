// The driver sign-up steps of the role screen, as a person would take them in English: details, the code
// from the server's outbox, a password and the terms.
import { waitForCode } from './server.mjs';

export async function registerDriverInApp(page, outbox, { email, fullName, birthDate, phone, postalCode, password = 'Correct horse 42' }) {
  await page.click('[data-role="driver"]');
  await page.click('text=No account yet? Register');
  await page.fill('input[name="fullName"]', fullName);
  await page.fill('input[name="birthDate"]', birthDate);
  await page.fill('input[name="phone"]', phone);
  await page.fill('input[name="postalCode"]', postalCode);
  await page.fill('input[name="email"]', email);
  await page.click('text=Send code');
  await page.waitForSelector('text=We sent a verification code to your email!');
  await page.fill('input[name="otp"]', await waitForCode(outbox, email));
  await page.click('button:has-text("Verify")');
  await page.waitForSelector('text=Your email address has been verified!');
  await page.fill('input[name="new-password"]', password);
  await page.check('input[name="consentTerms"]');
  await page.click('button[type="submit"]:has-text("Create account")');
}
