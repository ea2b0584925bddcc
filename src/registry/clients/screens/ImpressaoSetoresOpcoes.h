#pragma once
// `TfrmSetoresClienteCadImp` ("Impressão de Setores"): what the sector
// listing covers, chosen before it prints: "Todos" or one sector, and the
// box "mostrar também os destivados" (unticked at opening; hidden from an
// operator whose lists show active sectors only). "&Confirma" hands the
// choice back (escolha()); the close button hands back nothing.

#include "registry/clients/ListagemSetores.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class TDMBase;

class TfrmSetoresClienteCadImp : public QDialog {
    Q_OBJECT
public:
    TfrmSetoresClienteCadImp(TDMBase& dm, int idCliente, bool soAtivos, QWidget* parent = nullptr);

    const std::optional<ListagemSetores::Escolha>& escolha() const { return m_escolha; }
    void confirma();

protected:
private:
    void processaSetores();

    TDMBase& m_dm;
    const int m_idCliente;
    const bool m_soAtivos;
    std::optional<ListagemSetores::Escolha> m_escolha;
    QComboBox* cbSetor;
    QCheckBox* cgDesativados;
};
