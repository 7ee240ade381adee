// Nepali texts of the apply flow's outcome and questions: the sent, queued and not-sent messages and
// the question asked when a job needs a licence the profile does not show.
const applyFlow: Record<string, string> = {
  applySent: 'आवेदन पठाइयो: {{title}}',
  applyQueued: 'इन्टरनेट जडान नभएकाले आवेदन अझै पठाइएको छैन। जडान फर्किएपछि यो आफैं पठाइनेछ।',
  applyNotSent: 'आवेदन पठाउन सकिएन। यो यही उपकरणमा सुरक्षित छ।',
  applyLicenceTitle: 'तपाईंको प्रोफाइलमा यो कामलाई चाहिने लाइसेन्स छैन',
  applyLicenceText: 'यो कामका लागि तलका लाइसेन्स चाहिन्छ। तपाईंसँग छ भने कम्पनीले देख्न सकोस् भनेर प्रोफाइलमा थप्नुहोस्।',
  applyLicenceCancel: 'आवेदन नदिने',
  applyLicenceProceed: 'जे भए पनि आवेदन दिने',
};

export default applyFlow;
