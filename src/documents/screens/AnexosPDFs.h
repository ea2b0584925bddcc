#pragma once
// `TfrmAnexosPDFs` ("Pré-Anexos"): up to ten PDF files the selected client's
// PCMSO or PGR prints as pages of its own, each ticked or only listed. The
// files stay where they are; only their folder and name are stored.

#include "documents/Conteudos.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class TDMBase;

class TfrmAnexosPDFs : public QDialog {
    Q_OBJECT
public:
    // `tipo`: "PCMSO" or "PGR".
    TfrmAnexosPDFs(TDMBase& dm, const QString& tipo, QWidget* parent = nullptr);

    // The file dialog; tests put their own.
    std::function<QString(QWidget*)> escolheArquivo;

    void escolhe(int vaga); // 0-based
    void remove(int vaga);
    // Stores every slot and closes; on failure the message, and the slots stay.
    void confirma();
    PreAnexos::Vagas vagas() const;

private:
    void mostra(const PreAnexos::Vagas& v);

    TDMBase& m_dm;
    QString m_tipo;
    struct Linha {
        QCheckBox* sel = nullptr;
        QLineEdit* pasta = nullptr;
        QLineEdit* arquivo = nullptr;
    };
    std::array<Linha, PreAnexos::kVagas> m_linhas;
    zk::data::LoadedList m_gravadas; // the stored files the slots were read after
};
