// Update screens: forced-update dialog, soft-update banner and the "updated" notice.
export default {
  updateRequiredTitle: 'Update Required',
  updateRequiredBody: 'Please update Zelvo to the latest version (v{{version}}) to continue using calls and job applications safely.',
  updateNow: 'Update Now',
  restartToApply: 'Restart to Apply',
  updateDownloadingButton: 'Downloading ({{progress}}%)',
  appUpdateTitle: 'App Update',
  updateDownloadingBanner: 'Downloading update v{{version}} in background... {{progress}}%',
  updateReadyBanner: 'Update v{{version}} downloaded & verified — ready to launch',
  updateAvailableBanner: 'New version v{{version}} is available',
  updateFailedBanner: 'The update could not be installed: {{message}}',
  updateRestartButton: 'Restart',
  updateButton: 'Update',
  dismissUpdateBanner: 'Dismiss update banner',
  updatedNotice: 'Updated to the latest version (v{{version}}).',
};
