#pragma once
// The two start-up splash windows: TfrmSplashInf (the product picture, shown
// first; its Finalizar_Aplicacao asks the start-up to stop) and TfrmSplash
// (version, own company, tax number and the progress text). Created and
// freed by the start-up sequence.

#include <QWidget>

class QLabel;

class TfrmSplashInf : public QWidget {
    Q_OBJECT
public:
    TfrmSplashInf();
    bool Finalizar_Aplicacao = false;
};

class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    TfrmSplash(const QString& versao, const QString& empresa, const QString& cnpj);
    // The own company's name and tax number, for a splash built before they were read.
    void mostraEmpresa(const QString& empresa, const QString& cnpj);

    QLabel* lVersao;
    QLabel* LabelNomeEmpresa;
    QLabel* LabelCNPJ;
    QLabel* lProcessando;

    // The own company's tax number as shown: 11 characters as a CPF, 14 as a
    // CNPJ (only when it holds no "/"), anything else as stored.
    static QString formataDocumento(const QString& documento);
};
