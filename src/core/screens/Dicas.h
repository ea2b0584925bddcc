#pragma once
// The tip window `TfrmPGR_eSocial_Dicas` and Geral2::DicasSistema(topic):
// a picture of the risk matrix or a help text on filling eSocial data,
// shown modally. Created on first use and kept for the run. A key that is no
// topic shows the window empty. The risk inventory, the PCMSO scope and the
// client and employee registries call it.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QTextEdit;

class TfrmPGR_eSocial_Dicas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPGR_eSocial_Dicas(QWidget* owner = nullptr);

    QLabel* labelTitulo;
    QLabel* imgClassificacaoRisco;
    QLabel* imgGravidade;
    QLabel* imgExposicao;
    QLabel* imgSeveridade;
    QLabel* imgProbabilidade;
    QTextEdit* mMensagem;

    // Prepares the window for `chave` (title, picture or text) without showing it.
    void preparaTopico(const QString& chave);

protected:
    void showEvent(QShowEvent* e) override;
};

namespace Geral2 {

// The title of a topic, empty for an unknown key.
QString TituloDica(const QString& chave);
// The help-text lines of a text topic (empty for picture topics and unknown
// keys); `dataInicio` is the eSocial start date shown in the risk-entry help.
QStringList TextoDica(const QString& chave, const QString& dataInicio);

void DicasSistema(const QString& chave);
// The kept window (created on first use); tests prepare topics on it.
TfrmPGR_eSocial_Dicas& JanelaDicas();

} // namespace Geral2
