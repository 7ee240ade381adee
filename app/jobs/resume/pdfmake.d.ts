// The part of pdfmake's browser build the résumé uses (the package ships no types).
declare module 'pdfmake/build/pdfmake' {
  interface PdfMakeOutput {
    getBlob(): Promise<Blob>;
  }
  interface PdfMakeVirtualFs {
    writeFileSync(name: string, content: Uint8Array): void;
    existsSync(name: string): boolean;
  }
  interface PdfMake {
    fonts: Record<string, { normal: string; bold: string; italics: string; bolditalics: string }>;
    sharedVirtualfs: PdfMakeVirtualFs;
    setUrlAccessPolicy(policy: (url: string) => boolean): void;
    createPdf(definition: Record<string, unknown>, options?: Record<string, unknown>): PdfMakeOutput;
  }
  const pdfMake: PdfMake;
  export default pdfMake;
}
