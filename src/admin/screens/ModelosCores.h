#pragma once
// The eleven colour models (files Padroes/Modelo001.zvk .. Modelo011.zvk of
// the program folder, each a complete per-user INI file) and the window
// `TfrmPadroes` ("Selecione um padrão") that picks one. Applying a model
// replaces the operator's VelmoraWork.INI with the model file, after a
// one-time safety copy Velmorawork.bkp. Copy failures are ignored, as the
// callers (start-up, parameters screen) expect.

#include <QDialog>
#include <QList>
#include <QString>

class QRadioButton;

namespace ModelosCores {

struct Modelo {
    int numero;
    QString radio;   // rb01 ...
    QString caption; // "Verde Escuro" ...
};
const QList<Modelo>& modelos();
// The default model ("Azul Escuro").
constexpr int kPadrao = 2;

// Copies the model over the per-user INI file of `pastaUsuario`
// (Geral::ArquivoIniUsuario), making the .bkp copy first when none exists.
// False when the model file is missing or a copy failed.
bool aplica(int numero, const QString& pastaUsuario, const QString& pastaPrograma = {});
// The safety copy of the per-user INI file: <pastaUsuario>/Velmorawork.bkp.
QString arquivoBackup(const QString& pastaUsuario);

} // namespace ModelosCores

class TfrmPadroes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPadroes(QWidget* parent = nullptr, const QString& pastaPrograma = {});
    // The number of the checked model, 0 when none.
    int escolhido() const;
    QList<QRadioButton*> botoes;

protected:
    void done(int r) override;
};
