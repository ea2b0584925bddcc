#pragma once
// The occurrence-and-grade dialog `TfrmPCMSOLancRiscos` ("Ocorrência (
// Intensidade )") of the risk page: the agent's description over the colour
// bar of its letter, "Tipo de Ocorrência" and "Grau de Risco". "&Grava"
// confirms; in an alteration "&Elimina" asks for the row's deletion. The
// caller reads confirmado(), EliminarRisco and the items after it closed.

#include "pcmso/screens/DialogoRisco.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QWidget;

class TfrmPCMSOLancRiscos : public DialogoRisco {
    Q_OBJECT
public:
    explicit TfrmPCMSOLancRiscos(QWidget* parent = nullptr);

    // "INCLUSÃO" or "ALTERAÇÃO", the agent's description and letter, and in
    // an alteration the row's stored codes (presetting the options).
    void prepara(const QString& tipoLancamento, const QString& descricao, const QString& letra,
        const QString& intensidade = QString(), const QString& grau = QString());

    QString Tipo_Lancamento;
    bool EliminarRisco = false;
    bool confirmado() const { return m_confirmado; }
    int itemOcorrencia() const; // 0..2
    int itemGrau() const; // 0..2

    QLabel* pAgente;
    QWidget* pCor;
    QPushButton* bbGrava;
    QPushButton* bbElimina;

private:
    QButtonGroup* m_ocorrencia;
    QButtonGroup* m_grau;
    bool m_confirmado = false;
};
